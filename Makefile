# The README's commands. Each installs what is missing first, and each keeps
# its own build folder, so that switching between them rebuilds nothing:
#   build/        make run, make package: the program alone
#   build-test/   make check, make test: the program, tests and benchmarks,
#                 warnings as errors
#   build-web/    make web, make run-web: the browser page
#   build-windows-package/   make windows-package: the Windows program and
#                 its installer
#   build-asan/, build-fuzz/, build-arm64/, build-windows/, build-web-test/,
#   build-roots/: the rest of make test
BUILD_DIR ?= build
VERSION := $(shell sed -n 's/^project.Kalto VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
TEST_DIR ?= $(BUILD_DIR)-test
CMAKE_FLAGS ?=
# The test builds treat every warning in the project's own code as an error,
# and give the maker and the author addresses of their own, so that a test
# sees which of the two a window shows or opens.
TEST_FLAGS = -DKALTO_WERROR=ON -DKALTO_MAKER_URL=https://maker.tarnovelle.example \
             -DKALTO_AUTHOR_URL=https://author.tarnovelle.example $(CMAKE_FLAGS)
FUZZ_SECONDS ?= 60
WEB_PORT ?= 8390
# Debian's emscripten runs its JavaScript tools with Debian's node modules.
WEB_ENV = NODE_PATH=/usr/share/nodejs
WEB_FLAGS = -DKALTO_WEB=ON -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake -DCMAKE_BUILD_TYPE=MinSizeRel
# Generated inputs whose texts must be the same on x86-64 and on arm64.
DIGITS_INPUTS ?= 1000000

.PHONY: dist version run check format test test-dist test-main test-sanitizers test-fuzz test-arm64 test-windows test-web test-distributions test-debian-13 test-ubuntu-26.04 package \
        windows-package web run-web build-program build-tests build-windows deps-run deps-package deps-check deps-web deps-windows \
        deps-test

run: build-program
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); on a virtual one: xvfb-run $(BUILD_DIR)/kalto" >&2; \
	  exit 1; fi
	@$(BUILD_DIR)/kalto

# The unit tests in seconds: the core, the form's rules, the window on Qt's
# offscreen platform and the scenario table; then the code's style, which
# says so when this machine's clang-format is not the one it is checked with.
check: build-tests
	@ctest --test-dir $(TEST_DIR) -L unit -j$$(nproc) --output-on-failure
	@scripts/format.sh --check || [ $$? = 77 ]

# Formats the C++ in place, as make check and make test check it.
format: deps-check
	@scripts/format.sh

# Every test; all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer; short fuzzing runs of the converter core
# and of kalto-convert's reading of rows; the core on arm64 (under qemu) and
# on Windows (under wine); the page in a browser; the install step, the unit
# tests and the package in fresh roots of Debian 13 and Ubuntu 26.04 LTS;
# make dist twice, compared to the bit, and its files installed and run.
# Each part has its own build folder, displays, buses and ports, so they run
# side by side once the packages are there; the three that use build-test/
# take turns at building it. Each part's output goes to build-logs/PART.log.
TEST_PARTS = test-main test-sanitizers test-fuzz test-arm64 test-windows test-web test-debian-13 test-ubuntu-26.04 test-dist
test: deps-test
	@scripts/side-by-side.sh build-logs $(TEST_PARTS) -- NEEDS_DEPS=

# make test installs the packages before it starts the parts, which then
# leave that be.
NEEDS_DEPS ?= deps-test

test-main: $(NEEDS_DEPS) build-tests
	@$(TEST_DIR_TURN) cmake --build $(TEST_DIR) --target benchmarks
	@ctest --test-dir $(TEST_DIR) --output-on-failure

test-sanitizers: $(NEEDS_DEPS)
	@cmake -S . -B $(BUILD_DIR)-asan -G Ninja -DKALTO_SANITIZE=ON -DKALTO_BUILD_BENCHMARKS=OFF $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-asan
	@ctest --test-dir $(BUILD_DIR)-asan --output-on-failure

# Long enough inputs to reach the 4933-digit edge of the extended range.
test-fuzz: $(NEEDS_DEPS)
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DKALTO_FUZZ=ON $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz
	@for run in conversion_fuzz:corpus:8192 row_stream_fuzz:row_corpus:65536; do \
	  target=$${run%%:*} rest=$${run#*:}; corpus=$${rest%%:*} length=$${rest#*:}; mkdir -p $(BUILD_DIR)-fuzz/$$corpus; \
	  $(BUILD_DIR)-fuzz/tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -max_len=$$length -print_final_stats=1 \
	    $(BUILD_DIR)-fuzz/$$corpus tests/fuzz/$$corpus 2>$(BUILD_DIR)-fuzz/$$target.log \
	    || { tail -40 $(BUILD_DIR)-fuzz/$$target.log; exit 1; }; \
	  grep -E '^stat::number_of_executed_units' $(BUILD_DIR)-fuzz/$$target.log | sed "s/^/$$target: /"; \
	  echo "$$target: no crash, hang or sanitizer report in $(FUZZ_SECONDS) s"; \
	done

# The core cross-built for arm64, its tests run under qemu, then the same
# texts as the native build for a million generated inputs.
test-arm64: $(NEEDS_DEPS) build-tests
	@cmake -S . -B $(BUILD_DIR)-arm64 -G Ninja -DKALTO_CORE_ONLY=ON --no-warn-unused-cli \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-arm64
	@ctest --test-dir $(BUILD_DIR)-arm64 --output-on-failure
	@tests/conversion/same_digits.sh $(DIGITS_INPUTS) $(TEST_DIR)/tests/conversion/digits_driver \
	  qemu-aarch64 -L /usr/aarch64-linux-gnu $(BUILD_DIR)-arm64/tests/conversion/digits_driver

# The Windows program, kalto.exe, cross-built with MinGW-w64 with the core
# and their tests, run under wine in a prefix of their own: the core's and
# the form's tests, then the real program driven through the scenario table
# and its Windows-only paths on a virtual screen.
test-windows: build-windows
	@WINEPREFIX=$(abspath $(BUILD_DIR)-windows)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
	  ctest --test-dir $(BUILD_DIR)-windows --output-on-failure

# The browser page, in WebAssembly: the core's and the form's tests under
# node, the page in Debian's chromium, firefox-esr and WebKit, three at a
# time (the scenario table, the page's own paths, accessibility, offline),
# and the same texts as the native build for a million generated inputs, in
# node and in each engine.
test-web: $(NEEDS_DEPS) build-tests
	@$(WEB_ENV) cmake -S . -B $(BUILD_DIR)-web-test -G Ninja $(WEB_FLAGS) $(TEST_FLAGS) \
	  -DKALTO_NATIVE_DIGITS_DRIVER=$(abspath $(TEST_DIR))/tests/conversion/digits_driver \
	  -DKALTO_DIGITS_INPUTS=$(DIGITS_INPUTS) >/dev/null
	@$(WEB_ENV) cmake --build $(BUILD_DIR)-web-test
	@ctest --test-dir $(BUILD_DIR)-web-test --output-on-failure -j3

# Each in a root of its own made by debootstrap, kept for the next run.
test-distributions: test-debian-13 test-ubuntu-26.04
test-debian-13 test-ubuntu-26.04: $(NEEDS_DEPS)
	@tests/distributions/root_test.sh $(@:test-%=%) $(BUILD_DIR)-roots

# make dist twice from two clones of the commit, the same to the bit, and
# each of its files installed or run as a user would.
test-dist: $(NEEDS_DEPS) build-windows
	@tests/packaging/dist_test.sh . $(BUILD_DIR)-dist-test $(BUILD_DIR)-windows/tests/win32/kalto_driver.exe

# One configure or build of build-windows/ at a time (test-windows and
# test-dist both need it).
WINDOWS_TURN = mkdir -p $(BUILD_DIR)-windows && flock $(BUILD_DIR)-windows/.turn
build-windows: $(NEEDS_DEPS)
	@$(WINDOWS_TURN) cmake -S . -B $(BUILD_DIR)-windows -G Ninja -DKALTO_WIN32=ON --no-warn-unused-cli \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake $(TEST_FLAGS) >/dev/null
	@$(WINDOWS_TURN) cmake --build $(BUILD_DIR)-windows

# The Windows program: the portable kalto.exe and its installer, with the
# project's own addresses, and nothing of the tests (MinGW-w64 and NSIS only).
# Signed when a certificate is given: SIGN_CERT=cert.pem SIGN_KEY=key.pem,
# and SIGN_PASSWORD_FILE, SIGN_TIMESTAMP_URL if needed.
SIGN_CERT ?=
SIGN_KEY ?=
SIGN_PASSWORD_FILE ?=
SIGN_TIMESTAMP_URL ?=
windows-package: deps-windows
	@cmake -S . -B $(BUILD_DIR)-windows-package -G Ninja -DKALTO_WIN32=ON -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF --no-warn-unused-cli \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
	  -DKALTO_SIGN_CERT="$(abspath $(SIGN_CERT))" -DKALTO_SIGN_KEY="$(abspath $(SIGN_KEY))" \
	  -DKALTO_SIGN_PASSWORD_FILE="$(abspath $(SIGN_PASSWORD_FILE))" -DKALTO_SIGN_TIMESTAMP_URL="$(SIGN_TIMESTAMP_URL)" \
	  $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-windows-package
	@echo "portable program: $(BUILD_DIR)-windows-package/src/win32/kalto.exe"
	@echo "installer:        $(BUILD_DIR)-windows-package/Kalto-$(VERSION)-setup.exe$(if $(SIGN_CERT), (both signed),)"

# Every file a release ships, in dist/ with SHA256SUMS, the same to the bit
# from any clone of the same commit: the Debian 12 package, the Windows
# installer, kalto.exe and kalto-convert.exe, the site as .tar.gz and .zip,
# and the source; DISTRIBUTIONS=all adds the Debian 13 and Ubuntu 26.04
# packages. Signed as windows-package is, when SIGN_CERT is given.
DISTRIBUTIONS ?=
dist: deps-package deps-windows deps-web
	@VERSION=$(VERSION) SIGN_CERT="$(SIGN_CERT)" SIGN_KEY="$(SIGN_KEY)" SIGN_PASSWORD_FILE="$(SIGN_PASSWORD_FILE)" \
	  SIGN_TIMESTAMP_URL="$(SIGN_TIMESTAMP_URL)" scripts/dist.sh $(DISTRIBUTIONS)

# The project's version, as CMakeLists.txt's project() gives it.
version:
	@echo $(VERSION)

# The browser page: a static folder for any web server.
web: deps-web
	@$(WEB_ENV) cmake -S . -B $(BUILD_DIR)-web -G Ninja $(WEB_FLAGS) -DKALTO_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@$(WEB_ENV) cmake --build $(BUILD_DIR)-web --target site
	@echo "site: $(BUILD_DIR)-web/site/"

# The page served on this machine only, until Ctrl+C.
run-web: web
	@echo "Kalto: http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_DIR)-web/site

# The Debian package of the program, from the same build as make run.
package: deps-package
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)
	@cd $(BUILD_DIR) && cpack -G DEB

# Everything the install step installs: both programs and the manual pages.
build-program: deps-run
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --target kalto kalto-convert debian_docs

# The benchmarks are configured but built only by make test (target benchmarks).
# One configure or build of build-test/ at a time: make test's parts take turns.
TEST_DIR_TURN = mkdir -p $(TEST_DIR) && flock $(TEST_DIR)/.turn
build-tests: deps-check
	@$(TEST_DIR_TURN) cmake -S . -B $(TEST_DIR) -G Ninja -DKALTO_BUILD_TESTS=ON -DKALTO_BUILD_BENCHMARKS=ON $(TEST_FLAGS) >/dev/null
	@$(TEST_DIR_TURN) cmake --build $(TEST_DIR)

deps-run:
	@scripts/install-deps.sh run

deps-package:
	@scripts/install-deps.sh package

deps-check:
	@scripts/install-deps.sh check

deps-windows:
	@scripts/install-deps.sh windows

deps-web:
	@scripts/install-deps.sh web

deps-test:
	@scripts/install-deps.sh test
