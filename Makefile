# The README's commands: run, test, bench, fuzz. Thin wrappers over CMake and CTest.
JOBS    ?= $(shell nproc)
RELEASE := build/release
ASAN    := build/asan
GCSTRESS := build/gcstress
FUZZ    := build/fuzz
# How long each fuzz target runs.
FUZZ_SECONDS ?= 60

.PHONY: run test bench soak fuzz deps release asan gcstress help

deps:
	@tools/install-deps

$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(FUZZ)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_FUZZ=ON

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_SANITIZE=ON

# The sanitizers with the collector's stress mode: a collection and a check
# of the object array at every safe point, under the end-to-end demo play.
$(GCSTRESS)/build.ninja:
	cmake -S . -B $(GCSTRESS) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVUSK_SANITIZE=ON -DVUSK_GC_STRESS=ON

release: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

gcstress: deps $(GCSTRESS)/build.ninja
	cmake --build $(GCSTRESS) -j $(JOBS) --target test_e2e

# Only the game: the executable and the staged tree it runs from.
run: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS) --target vusk stage
	$(RELEASE)/stage/Veshtar/Binaries/Linux/vusk $(ARGS)

test: release asan gcstress
	ctest --test-dir $(RELEASE) -j $(JOBS) --output-on-failure --no-tests=error --timeout 600
	ctest --test-dir $(ASAN) -j $(JOBS) --output-on-failure --no-tests=error --timeout 900
	ctest --test-dir $(GCSTRESS) -j $(JOBS) --output-on-failure --no-tests=error --timeout 900 -R '^Demo(Play|Variants)\.'

bench: release
	cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@mkdir -p $(RELEASE)/bench-results
	@set -e; for program in $(RELEASE)/bench/bench_*; do \
	  name=$$(basename $$program); \
	  echo "== $$name"; \
	  $$program --benchmark_out=$(RELEASE)/bench-results/$$name.json --benchmark_out_format=json; \
	done

# Ten minutes of game time of the demo level, firing without pause: passes
# while resident memory and live objects stay flat. Not part of make test.
soak: release
	cmake --build $(RELEASE) -j $(JOBS) --target soak_game
	$(RELEASE)/bench/soak_game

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
	@echo 'make run [ARGS="..."]  build the game and play the demo headless; ARGS go to the game'
	@echo '                       (-InputScript=, -Seconds=, -Ticks=, -ResX=, -ResY=, -Report=,'
	@echo '                       -Screenshot=, -GameMode=, -LOG=; see the README)'
	@echo 'make test              install what is missing, build release, sanitizer and GC stress trees, run the tests'
	@echo 'make bench             build and run the benchmarks; JSON in $(RELEASE)/bench-results/'
	@echo 'make soak              ten minutes of game time, firing: resident memory and objects stay flat'
	@echo 'make fuzz              build the fuzz targets with clang and run each for FUZZ_SECONDS ($(FUZZ_SECONDS))'
	@echo 'make deps              install the Debian packages the build needs'
	@echo 'make help              this list'
