# The README's commands. Each installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
# The test builds treat every warning in the project's own code as an error.
TEST_FLAGS = -DKALTO_WERROR=ON $(CMAKE_FLAGS)
FUZZ_SECONDS ?= 60

.PHONY: run test test-main test-sanitizers test-fuzz package build-all deps-run deps-test

run: deps-run
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --target kalto
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); on a virtual one: xvfb-run $(BUILD_DIR)/kalto" >&2; \
	  exit 1; fi
	@$(BUILD_DIR)/kalto

# Every test, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzzing run of the converter core.
test: test-main test-sanitizers test-fuzz

test-main: build-all
	@ctest --test-dir $(BUILD_DIR) --output-on-failure

test-sanitizers: deps-test
	@cmake -S . -B $(BUILD_DIR)-asan -G Ninja -DKALTO_SANITIZE=ON -DKALTO_BUILD_BENCHMARKS=OFF $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-asan
	@ctest --test-dir $(BUILD_DIR)-asan --output-on-failure

test-fuzz: deps-test
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DKALTO_FUZZ=ON $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz
	@mkdir -p $(BUILD_DIR)-fuzz/corpus
	@$(BUILD_DIR)-fuzz/tests/fuzz/conversion_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	  $(BUILD_DIR)-fuzz/corpus tests/fuzz/corpus 2>$(BUILD_DIR)-fuzz/fuzz.log \
	  || { tail -40 $(BUILD_DIR)-fuzz/fuzz.log; exit 1; }
	@grep -E '^stat::number_of_executed_units' $(BUILD_DIR)-fuzz/fuzz.log | sed 's/^/fuzzing: /'
	@echo "fuzzing: no crash, hang or sanitizer report in $(FUZZ_SECONDS) s"

package: build-all
	@cd $(BUILD_DIR) && cpack -G DEB

build-all: deps-test
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=ON -DKALTO_BUILD_BENCHMARKS=ON $(TEST_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test
