# Thin wrappers: each target installs what is missing, configures and builds as needed.
PRESET ?= default
BUILD := build/$(PRESET)
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build game play install package docs test bench clean tidy fuzz soak kill-loop web serve-web web-test

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake --preset $(PRESET)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: not the suite, the simulator or the benchmarks.
game: configure
	cmake --build $(BUILD) -j $(JOBS) --target zarvo-gears

play: game
	$(BUILD)/app/zarvo-gears $(ARGS)

# The executable, its content, the desktop entry, icon and metainfo under PREFIX (inside DESTDIR
# when given, for a staged install).
PREFIX ?= /usr/local
install: game
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package of the same files under /usr, in $(BUILD)/package/.
package: game
	cd $(BUILD) && cpack --config CPackConfig.cmake -B "$(CURDIR)/$(BUILD)/package"

# Every picture of docs/ again, from the commands in docs/README.md.
docs: game
	cmake --build $(BUILD) -j $(JOBS) --target zarvo-sim
	scripts/make-docs

# Builds what the suite runs (everything but the benchmarks), then runs it.
test: configure
	@cmake $(BUILD) >/dev/null  # a build folder made before the target existed learns of it
	cmake --build $(BUILD) -j $(JOBS) --target zarvo_tests
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (libFuzzer, clang, address sanitizer) over a copy of its corpus;
# an input that crashes lands in fuzz/corpus/<target>/ as crash-<hash>, which `make test` replays.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp))
fuzz: deps
	@test -f build/fuzz/CMakeCache.txt || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@status=0; for t in $(FUZZ_TARGETS); do \
	  rm -rf build/fuzz/work/$$t && mkdir -p build/fuzz/work/$$t && cp fuzz/corpus/$$t/* build/fuzz/work/$$t/; \
	  echo "fuzz $$t: $(FUZZ_SECONDS) s"; \
	  build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=5 -print_final_stats=1 \
	    -artifact_prefix=fuzz/corpus/$$t/ build/fuzz/work/$$t 2>build/fuzz/work/$$t.log || status=1; \
	  grep -E "^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)" build/fuzz/work/$$t.log; \
	done; exit $$status

# The random player for SOAK_HOURS of game time per seed of SOAK_SEEDS; the suite runs 2 hours of seed 1.
SOAK_HOURS ?= 24
SOAK_SEEDS ?= 1,2,3,4
soak: build
	ZARVO_SOAK_HOURS=$(SOAK_HOURS) ZARVO_SOAK_SEEDS=$(SOAK_SEEDS) $(BUILD)/tests/test_soak

# KILLS SIGKILLs of the headless game while it plays and saves; the suite runs 20.
KILLS ?= 200
kill-loop: build
	tests/app/kill_loop.sh $(BUILD)/app/zarvo-gears $(KILLS) $(or $(SEED),1)

bench: build
	$(BUILD)/bench/zarvo-bench $(ARGS)

# The browser build: build/web/zarvo-gears.html, .js, .wasm and .data, from Debian's Emscripten and
# Debian's sources of the libraries (compiled once into build/web/deps/).
web:
	@scripts/install-deps web
	JOBS=$(JOBS) scripts/build-web

# Serves the page on http://$(HOST):$(PORT)/zarvo-gears.html (HOST=0.0.0.0 lets a phone on the same
# network open it).
HOST ?= 127.0.0.1
PORT ?= 8039
serve-web: web
	@echo "serve-web: open http://$(HOST):$(PORT)/zarvo-gears.html (Ctrl-C stops)"
	python3 -m http.server --bind $(HOST) --directory build/web $(PORT)

# The page in headless Chromium at a phone's size: a new game bought and merged, saved in the
# browser's storage, loaded again and started by a touch (tests/web/browser_test.py).
web-test: web
	python3 tests/web/browser_test.py build/web docs/follow-the-hand.txt --screenshot build/web/phone.png

clean:
	rm -rf build

tidy: configure
	find engine game app -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet
