#include "showcase/project.h"

#include "showcase/frm_main.h"
#include "showcase/frm_main_layout.h"

namespace showcase {
namespace {

using runtime::Event;
using runtime::EventArgs;
using runtime::FormApi;

// The only events that run code; every other event of the window runs none.
constexpr runtime::Binding kBindings[] = {
    {"Form", Event::MouseMove,
     [](FormApi& me, const EventArgs& e) {
       frmMain::Form_MouseMove(me, e.button, e.shift, e.x, e.y);
     }},
    {"img", Event::Click,
     [](FormApi& me, const EventArgs& e) { frmMain::img_Click(me, *e.index); }},
    {"img", Event::MouseMove,
     [](FormApi& me, const EventArgs& e) {
       frmMain::img_MouseMove(me, *e.index, e.button, e.shift, e.x, e.y);
     }},
};

}  // namespace

const runtime::Project& project() {
  static const runtime::Project kProject{frmMain_description(), kBindings};
  return kProject;
}

}  // namespace showcase
