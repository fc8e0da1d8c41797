# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
# make package: build the Debian package, $(BUILD)/knuffeloor_<version>_<arch>.deb.
# make sanitize: build in build-asan with ASan, UBSan and leak checks, run every test.
# make fuzz: fuzz the pet's rules with clang's libFuzzer for FUZZ_SECONDS (default 600).
# make bench: measure start-up, memory and idle cost against a bare Qt window in a
#   release build (build-bench) under Xvfb, and the Win32 program under Wine against
#   a bare Win32 window (build-bench-windows), and the web page in Chromium against
#   the same page without WebAssembly, with Lighthouse (build-web); writes
#   docs/performance.md (bench/run, bench/win32/run, bench/web/run).
# make bench-smoke: the same in a few seconds on the test builds (build-windows too),
#   to see that it runs; its report goes to $(BUILD)/bench-smoke.md.
# make test-repeat: the quick tests (all but the end-to-end and long ones), each
#   run again and again, up to REPEAT times (default 20) until one fails.
# make stress-wayland-exit: the real program closed STRESS_RUNS times (default 300)
#   on a headless weston under load; each run must end within 2 s with status 0.
# make stress-x: the tests that start X servers, four at once, STRESS_X_ROUNDS times
#   (default 5; the Wine ones too when build-windows is built), and two streams of
#   STRESS_X_SESSIONS short X sessions (default 100) against each other (tests/x/stress.sh).
# make windows: cross-build the Win32 program for 64-bit Windows with MinGW-w64 in
#   build-windows, with what Windows users download: knuffeloor.exe, the portable
#   zip and the installer (scripts/build-windows, packaging/windows).
# make test-windows: the same, and run its tests under Wine (scripts/test-windows).
# make web: build the web front end in build-web: the site (build-web/site/) and
#   knuffeloor-<version>-web.zip (scripts/build-web).
# make serve-web: serve build-web/site on http://127.0.0.1:$(WEB_PORT)/ with its headers.
# make test-web: build it and test it in Debian's Chromium, headless (scripts/test-web).
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2
FUZZ_SECONDS ?= 600
REPEAT ?= 20
STRESS_RUNS ?= 300
WEB_PORT ?= 8000
STRESS_X_ROUNDS ?= 5
STRESS_X_SESSIONS ?= 100
# Builds of one commit are alike to the bit: every time stamp that a build writes
# (embedded resources, the package's archives) is the last commit's time, unless
# SOURCE_DATE_EPOCH says otherwise.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: all deps configure build run test test-repeat stress-wayland-exit stress-x windows test-windows web serve-web test-web package sanitize fuzz bench bench-smoke clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/qt/app/knuffeloor

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Not run by CI: for after a change to a test or to anything that depends on timing.
test-repeat: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -LE 'end-to-end|long' \
	    --repeat until-fail:$(REPEAT)

stress-wayland-exit: build
	tests/wayland/exit_stress.sh $(BUILD)/qt/app/knuffeloor $(BUILD)/exit-stress $(STRESS_RUNS)

# Not run by CI: after a change to how tests start X servers or wait on them.
stress-x: build
	tests/x/stress.sh $(BUILD) $(STRESS_X_ROUNDS) $(STRESS_X_SESSIONS)

windows:
	@JOBS=$(JOBS) BUILD_TYPE=$(BUILD_TYPE) scripts/build-windows windows_release

test-windows:
	@JOBS=$(JOBS) BUILD_TYPE=$(BUILD_TYPE) scripts/test-windows

web:
	@JOBS=$(JOBS) scripts/build-web

serve-web: web
	web/serve.py --port $(WEB_PORT) build-web/site

test-web:
	@JOBS=$(JOBS) scripts/test-web

# The package needs only the program; the rest of the build is not waited for.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target knuffeloor
	@# CPack gives the package's ar members the modes that the umask gave their files.
	@cd $(BUILD) && umask 022 && cpack -G DEB

sanitize: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# New finds go to build-fuzz/corpus, crashes to build-fuzz/artifacts; the
# committed corpus in tests/fuzz/corpus is only read.
fuzz:
	@scripts/install-deps clang libclang-rt-14-dev
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus build-fuzz/artifacts
	build-fuzz/tests/fuzz/fuzz_rules -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 \
	    -dict=tests/fuzz/rules.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
	    build-fuzz/corpus tests/fuzz/corpus

bench:
	@JOBS=$(JOBS) bench/run

bench-smoke:
	@JOBS=$(JOBS) BENCH_BUILD=$(BUILD) BENCH_BUILD_TYPE=$(BUILD_TYPE) \
	    BENCH_REPORT=$(BUILD)/bench-smoke.md BENCH_RUNS=2 BENCH_IDLE_SECONDS=2 \
	    BENCH_OPENINGS=20 BENCH_OPERATIONS=600 \
	    BENCH_WINDOWS_BUILD=build-windows BENCH_WINDOWS_BUILD_TYPE=$(BUILD_TYPE) \
	    BENCH_WINDOWS_TESTS=ON BENCH_LIGHTHOUSE_RUNS=1 bench/run

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench build-windows build-bench-windows build-web
