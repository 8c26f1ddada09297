# Thin wrapper over the CMake presets. Every target installs what is missing first.
.PHONY: all deps build build-linux build-windows build-sanitize run test unit-test assets bench format clean

all: build

deps:
	@sh scripts/install-deps.sh

build-linux: deps
	cmake --preset linux
	cmake --build --preset linux

build-windows: deps
	cmake --preset windows
	cmake --build --preset windows

build-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize

build: build-linux build-windows

run: build-linux
	./build/linux/mirelta

test: build build-sanitize
	sh scripts/prepare-wine.sh
	ctest --preset sanitize
	ctest --preset linux

unit-test: build-linux
	ctest --preset linux -L unit

assets: deps
	/usr/bin/python3 assets/generate.py

bench: build
	cmake --build --preset linux --target benchmarks
	sh bench/run.sh

# Every .c, .cpp and .h file of the source folders: what the clang_format test
# checks (tests/CMakeLists.txt).
SOURCE_FOLDERS = assets bench platform runtime showcase tests
format:
	clang-format -i $$(find $(SOURCE_FOLDERS) -name '*.c' -o -name '*.cpp' -o -name '*.h')

clean:
	rm -rf build
