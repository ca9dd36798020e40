# The two commands of the README, and a few more for developers.
JOBS ?= $(shell nproc)

# Seconds each fuzz target runs under `make fuzz`.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = fuzz_content fuzz_fleet fuzz_prefs_values fuzz_event_log fuzz_challenge_link fuzz_recording

.PHONY: test play bench setup native web fuzz-check fuzz asan clean shots \
        native-build native-tests web-build web-tests fuzz-build fuzz-tests

test: setup native web fuzz-check

setup:
	@bash scripts/setup.sh

# Each of native, web and fuzz-check is a build step and a test step, one after the other;
# scripts/test-times.sh times the steps one by one.
native:
	@$(MAKE) --no-print-directory native-build
	@$(MAKE) --no-print-directory native-tests

native-build:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)

native-tests:
	ctest --preset native -j $(JOBS)

web:
	@$(MAKE) --no-print-directory web-build
	@$(MAKE) --no-print-directory web-tests

web-build: export NODE_PATH := /usr/share/nodejs
web-build:
	cmake --preset web
	cmake --build --preset web -j $(JOBS)

web-tests: export NODE_PATH := /usr/share/nodejs
web-tests:
	ctest --preset web -j $(JOBS)

# Every fuzz target over its seed corpus, then a short bounded run (CTest, label fuzz).
fuzz-check:
	@$(MAKE) --no-print-directory fuzz-build
	@$(MAKE) --no-print-directory fuzz-tests

fuzz-build:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-tests:
	ctest --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS, one after the other; what they find stays in
# build/fuzz/fuzz/work/<target>/ (a crash's input under artifacts/).
fuzz: setup fuzz-check
	for target in $(FUZZ_TARGETS); do \
	  FUZZ_SECONDS=$(FUZZ_SECONDS) cmake --build --preset fuzz --target $${target}_timed || exit 1; \
	done

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup
	cmake --preset native
	cmake --build --preset native -j $(JOBS) --target salvo_bench
	./build/native/bench/salvo_bench
	cmake --build --preset native -j $(JOBS) --target salvo_render_bench && xvfb-run -a -s "-screen 0 540x960x24" ./build/native/bench/render/salvo_render_bench
	cmake --preset web >/dev/null && NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS) --target salvo salvo_sizes && node web/bench/wasm-size.js build/web/app/sizes/salvo.wasm build/web && cmake -DNPM=npm -DDIR=web/tests -P web/tests/NpmCi.cmake && node web/bench/load-bench.js build/web/app
	node web/bench/offline-bench.js build/web/app

# Every screen of the game at three phone sizes, as PNGs in build/shots/ (scripts/shots.sh).
shots: setup
	cmake --preset native
	cmake --build --preset native -j $(JOBS) --target salvo
	bash scripts/shots.sh build/shots

# With a display: the desktop window. Without one: the web build, served compressed on port
# 8080 (PORT=...) for a browser here or a phone on the same network (HOST=127.0.0.1 keeps it
# on this machine).
play: setup
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  cmake --preset native && cmake --build --preset native -j $(JOBS) --target salvo && ./build/native/app/salvo; \
	else \
	  cmake --preset web && NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS) --target salvo && \
	  node web/server.js build/web/app --port $${PORT:-8080} --host $${HOST:-0.0.0.0}; \
	fi

clean:
	rm -rf build
