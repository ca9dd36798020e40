# The two commands of the README, and a few more for developers.
JOBS ?= $(shell nproc)

.PHONY: test play bench setup native web asan clean

test: setup native web

setup:
	@bash scripts/setup.sh

native:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)
	ctest --preset native -j $(JOBS)

web: export NODE_PATH := /usr/share/nodejs
web:
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	ctest --preset web -j $(JOBS)

asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: setup
	cmake --preset native
	cmake --build --preset native -j $(JOBS) --target salvo_bench
	./build/native/bench/salvo_bench

play: setup
	cmake --preset native
	cmake --build --preset native -j $(JOBS) --target salvo
	./build/native/app/salvo

clean:
	rm -rf build
