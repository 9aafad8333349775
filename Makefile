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

.PHONY: deps run test build-release build-test web-test e2e bench clean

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

test: build-test
	tools/test-session.sh sh -c 'cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)'
	cd web && npx vitest run --passWithNoTests
	@if [ -f web/e2e/run.mjs ]; then cd web && TEST_BROKER_PORT=$(TEST_BROKER_PORT) node e2e/run.mjs; fi

# Figures, not tests: the side-by-side table (app against baselines), then the views with a large workspace.
bench: build-test
	tools/test-session.sh python3 host/bench/run_bench.py $(TEST_DIR)
	cd web && E2E_DIST=$(abspath $(TEST_DIR))/dist node e2e/large/measure.mjs

clean:
	rm -rf build dist
