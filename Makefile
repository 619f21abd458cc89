# The README's commands: `make run` builds and starts Tarvolo, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release

.PHONY: all deps configure build run test soak bench screenshots install package clean

all: build

deps:
	@scripts/setup-deps.sh

# Debian packages are installed by `make deps`, which `make run` and `make test` call first.
configure:
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	@scripts/run.sh $(BUILD)/tarvolo

test: deps
	@$(MAKE) --no-print-directory build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Not part of `make test`: the about dialog's GUI tests and the page tests, SOAK_ROUNDS times each.
SOAK_ROUNDS ?= 200
soak: build
	@scripts/soak.sh $(BUILD) $(SOAK_ROUNDS) $(JOBS)

# BENCH_ARGS: e.g. "--pairs 100 --runs 15" (start-up pairs beside the floor, runs of each first
# use), "--program OTHER/tarvolo" (the start-up of another build), "--start-only"
bench: configure
	@cmake --build $(BUILD) -j$(JOBS) --target tarvolo_bench
	@$(BUILD)/bench/tarvolo_bench $(BENCH_ARGS)

screenshots: build
	@cmake --build $(BUILD) -j$(JOBS) --target screenshots

# PREFIX defaults to /usr/local; DESTDIR stages the install for a packager.
install: build
	@cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

# tarvolo_<version>_<arch>.deb in $(BUILD)
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD)
