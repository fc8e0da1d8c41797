# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
# make package: build the Debian package, $(BUILD)/knuffeloor_<version>_<arch>.deb.
# make sanitize: build in build-asan with ASan, UBSan and leak checks, run every test.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2

.PHONY: all deps configure build run test package sanitize clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/knuffeloor

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

package: build
	@cd $(BUILD) && cpack -G DEB

sanitize: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

clean:
	rm -rf $(BUILD)
