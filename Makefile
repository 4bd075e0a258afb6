# The README's commands. Each installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: run test package build-all deps-run deps-test

run: deps-run
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=OFF -DKALTO_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --target kalto
	@$(BUILD_DIR)/kalto

test: build-all
	@ctest --test-dir $(BUILD_DIR) --output-on-failure

package: build-all
	@cd $(BUILD_DIR) && cpack -G DEB

build-all: deps-test
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DKALTO_BUILD_TESTS=ON -DKALTO_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR)

deps-run:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test
