# Korvane: `make run` builds and opens the app; `make test` builds and runs every suite.
# Both install what is missing first (Debian packages and npm packages; run as root on Debian 12).

# The broker the app talks to. Tests build against the stand-in broker on the loopback address.
BROKER_ORIGIN ?= https://api.korvane.app
SITE_URL ?= https://korvane.app
TEST_BROKER_PORT ?= 45170
TEST_BROKER_ORIGIN := http://127.0.0.1:$(TEST_BROKER_PORT)

RELEASE_DIR := build/release
TEST_DIR := build
JOBS ?= $(shell nproc)

# The unit tests and the fuzz targets again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer. Leak reports of the GTK, GLib and WebKit libraries themselves are
# suppressed (host/tests/sanitize/lsan.supp); any finding in our code fails the run.
SANITIZE_DIR := build/sanitize
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(abspath host/tests/sanitize/lsan.supp):print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Seconds per fuzz target: `make fuzz` runs each this long; `make test` runs each briefly.
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 8

.PHONY: deps run test build-release build-test build-sanitize fuzz web-test e2e bench clean

deps:
	@tools/install-deps.sh

# $(1) build folder, $(2) broker origin
define build_app
	cd web && BROKER_ORIGIN=$(2) SITE_URL=$(SITE_URL) npx vite build --logLevel warn --outDir $(abspath $(1))/dist
	cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVANE_BROKER_ORIGIN=$(2) -DKORVANE_WEB_DIST=$(abspath $(1))/dist > /dev/null
	ninja -C $(1) -j $(JOBS)
endef

build-release: deps
	cd web && npx tsc --noEmit -p .
	$(call build_app,$(RELEASE_DIR),$(BROKER_ORIGIN))

build-test: deps
	cd web && npx tsc --noEmit -p .
	$(call build_app,$(TEST_DIR),$(TEST_BROKER_ORIGIN))

run: build-release
	@tools/run-app.sh $(RELEASE_DIR)/host/korvane

build-sanitize: build-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANE_SANITIZE=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DKORVANE_BROKER_ORIGIN=$(TEST_BROKER_ORIGIN) -DKORVANE_WEB_DIST=$(abspath $(TEST_DIR))/dist > /dev/null
	$(SANITIZER_ENV) ninja -C $(SANITIZE_DIR) -j $(JOBS) unit_tests fuzz_targets

test: build-test build-sanitize
	tools/test-session.sh sh -c 'cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)'
	$(SANITIZER_ENV) tools/test-session.sh sh -c 'cd $(SANITIZE_DIR) && ctest -L unit --output-on-failure -j $(JOBS)'
	$(SANITIZER_ENV) tools/test-session.sh host/tests/fuzz/run_fuzzers.sh $(SANITIZE_DIR) $(TEST_FUZZ_SECONDS)
	cd web && npx vitest run --passWithNoTests
	@if [ -f web/e2e/run.mjs ]; then cd web && TEST_BROKER_PORT=$(TEST_BROKER_PORT) node e2e/run.mjs; fi

# Longer fuzzing; what each target learns is kept in build/fuzz for the next run.
fuzz: build-sanitize
	$(SANITIZER_ENV) tools/test-session.sh host/tests/fuzz/run_fuzzers.sh $(SANITIZE_DIR) $(FUZZ_SECONDS) build/fuzz

# Figures, not tests: the side-by-side table (app against baselines), then the views with a large
# workspace and the Files view with a folder of 10,000 entries.
bench: build-test
	tools/test-session.sh python3 host/bench/run_bench.py $(TEST_DIR)
	cd web && E2E_DIST=$(abspath $(TEST_DIR))/dist node e2e/large/measure.mjs
	cd web && node files/view.chromium-bench.mjs $(abspath $(TEST_DIR))/dist

clean:
	rm -rf build dist
