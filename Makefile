# The README's commands: run, test, bench, fuzz. Thin wrappers over CMake and CTest.
JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
FUZZ    := build/fuzz
# How long each fuzz target runs.
FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz deps release asan help

deps:
	@tools/install-deps

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(FUZZ)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_FUZZ=ON

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_SANITIZE=ON

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

# Only the game: the executable and the staged tree it runs from.
run: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target vusk stage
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

# Each loader of the project's files, fed generated input; what the fuzzer
# learns stays in build/fuzz/corpus, seeded from fuzz/corpus.
fuzz:
	@tools/install-deps clang
	@$(MAKE) --no-print-directory $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers
	@set -e; for program in $(FUZZ)/fuzz/fuzz_*; do \
	  name=$$(basename $$program); corpus=$(FUZZ)/corpus/$${name#fuzz_}; \
	  echo "== $$name"; mkdir -p $$corpus; \
	  $$program -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $$corpus fuzz/corpus/$${name#fuzz_}; \
	done

help:
	@echo 'make run [ARGS="..."]  build the game and run the staged copy; ARGS go to the game:'
	@echo '                       a project name (Veshtar, in any letter case), -LOG=<file in Logs/>'
	@echo 'make test              install what is missing, build release and sanitizer trees, run every test'
	@echo 'make bench             build and run the benchmarks; JSON in $(RELEASE)/bench-results/'
	@echo 'make fuzz              build the fuzz targets with clang and run each for FUZZ_SECONDS ($(FUZZ_SECONDS))'
	@echo 'make deps              install the Debian packages the build needs'
	@echo 'make help              this list'
