# The README's commands: run, test, bench. Thin wrappers over CMake and CTest.
JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan

.PHONY: run test bench deps release asan

deps:
	@tools/install-deps

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_SANITIZE=ON

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

run: release
	$(RELEASE)/stage/Veshtar/Binaries/Linux/vusk $(ARGS)

test: release asan
	ctest --test-dir $(RELEASE) -j $(JOBS) --output-on-failure --no-tests=error --timeout 600
	ctest --test-dir $(ASAN) -j $(JOBS) --output-on-failure --no-tests=error --timeout 900

bench: release
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@mkdir -p $(RELEASE)/bench-results
	@set -e; for program in $(RELEASE)/bench/bench_*; do \
	  name=$$(basename $$program); \
	  echo "== $$name"; \
	  $$program --benchmark_out=$(RELEASE)/bench-results/$$name.json --benchmark_out_format=json; \
	done
