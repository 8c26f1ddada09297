// What one mouse movement costs in the handlers, and whether it allocates.
#include <benchmark/benchmark.h>

#include "allocation_faults.h"
#include "fake_platform.h"
#include "runtime/form.h"
#include "showcase/frm_main.h"
#include "showcase/project.h"

namespace {

// The members must stay in this order: services is built over platform, and form over services,
// each from the member declared before it.
struct Window {
  test::FakePlatform platform;
  runtime::Services services{platform};
  test::FakeNativeWindow native;
  runtime::Ref<runtime::Form> form = runtime::make<runtime::Form>(showcase::project(), services);
  Window() {
    form->attach(&native);
    form->mouse_moved(50, 20, 0, 0);  // the hand is set once, as after the first visit
  }
};

// Runs `step` for the benchmark and reports the heap allocations per step.
template <class Step>
void measure(benchmark::State& state, Step step) {
  // Read before the loop, so the allocations made while building the window are not counted;
  // kAvgIterations then divides the difference by the iteration count.
  const auto before = test::allocation_count();
  for (auto _ : state) step();
  state.counters["allocations_per_step"] = benchmark::Counter(
      static_cast<double>(test::allocation_count() - before), benchmark::Counter::kAvgIterations);
}

void ImgMouseMoveOverLink(benchmark::State& state) {
  Window window;
  const runtime::Integer index = 3;
  measure(state, [&] { showcase::frmMain::img_MouseMove(*window.form, index, 0, 0, 0, 0); });
}

void ImgMouseMoveOverOtherElement(benchmark::State& state) {
  Window window;
  const runtime::Integer index = 1;
  measure(state, [&] { showcase::frmMain::img_MouseMove(*window.form, index, 0, 0, 0, 0); });
}

void FormMouseMove(benchmark::State& state) {
  Window window;
  measure(state, [&] { showcase::frmMain::Form_MouseMove(*window.form, 0, 0, 0, 0); });
}

void HitTest(benchmark::State& state) {
  Window window;
  int x = 0;
  measure(state, [&] {
    // Stepping by 37 modulo 800 gives 0, 37, …, 777, then 14; since 37 and 800 share no factor,
    // every x from 0 to 799 is visited before any repeats.
    x = (x + 37) % 800;
    // Keeps the unused hit-test result from being optimised away.
    benchmark::DoNotOptimize(window.form->element_at(x, 500));
  });
}

void MovementThroughTheWindow(benchmark::State& state) {
  Window window;
  int x = 0;
  measure(state, [&] {
    x = (x + 37) % 800;
    // Moves along the same row, so each step may cross into a different element as the hit test
    // above does.
    window.form->mouse_moved(x, 500, 0, 0);
  });
}

}  // namespace

BENCHMARK(ImgMouseMoveOverLink);
BENCHMARK(ImgMouseMoveOverOtherElement);
BENCHMARK(FormMouseMove);
BENCHMARK(HitTest);
BENCHMARK(MovementThroughTheWindow);
// Defines main, which runs the five benchmarks registered above.
BENCHMARK_MAIN();
