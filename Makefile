# Morvane: `make run` to build, install and start; `make test` to build and run every test.
BUILD_DIR ?= build
PREFIX    ?= $(HOME)/.local
JOBS      ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
FUZZ_DIR  ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build program test install run translations bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

test: build
	@scripts/with-test-env.sh ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# Only the program itself, so `make run` does not wait for the tests to compile.
program: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target morvane

install: program
	@cmake --install $(BUILD_DIR) >/dev/null
	@echo "Installed Morvane into $(PREFIX)"

run: install
	@scripts/run-installed.sh $(PREFIX)

translations: configure
	@cmake --build $(BUILD_DIR) --target update_translations

screenshots: build
	@scripts/with-test-env.sh $(BUILD_DIR)/tests/UI/view_screenshots docs/screenshots

# Every benchmark script in bench/, each on its own test desktop.
bench: configure
	@for script in bench/*.sh; do echo "== $$script"; $$script $(BUILD_DIR) || exit 1; done

# The fuzz targets (clang, libFuzzer with address and undefined-behaviour checks) in their
# own build folder, each run for FUZZ_SECONDS from its seed corpus. Not part of `make test`.
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS) --target morvane_fuzzers
	@scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
