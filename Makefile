# The two everyday commands are `make run` and `make test`; both install what is missing first.
# `make fuzz`, `make bench` and `make screenshots` are run on demand.
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs in `make fuzz`; or, when FUZZ_RUNS is set, the inputs each
# target runs, shared out over FUZZ_JOBS processes.
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?=
FUZZ_JOBS ?= 1
# Repetitions behind each median of `make bench`.
BENCH_RUNS ?= 15

SANITIZER_REPORTS := build/sanitize/sanitizer-reports

.PHONY: all deps configure build run test test-default test-sanitize package fuzz bench profile \
	screenshots clean format

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

# What a user's `make run` builds is the program alone, in a build of its own where a warning of
# a newer compiler or Qt never stops it; the test programs are built by `make test`.
run: deps
	cmake --preset run
	cmake --build --preset run -j $(JOBS)
	./scripts/run.sh build/run/zenthari

# The whole suite twice: in the normal build and under AddressSanitizer and
# UndefinedBehaviorSanitizer. A sanitizer report anywhere, also from a program a test started,
# fails the run: the reports are written to files and any file there counts.
test: test-default test-sanitize

test-default: build
	ctest --preset default -j $(JOBS)

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	@mkdir -p $(SANITIZER_REPORTS) && rm -f $(SANITIZER_REPORTS)/*
	@ctest --preset sanitize -j $(JOBS); status=$$?; \
	if [ -n "$$(ls -A $(SANITIZER_REPORTS))" ]; then \
		for report in $(SANITIZER_REPORTS)/*; do echo "== $$report"; cat "$$report"; done; \
		echo "Sanitizer reports were written (see above): the run fails."; exit 1; \
	fi; exit $$status

# The Debian package, built by dpkg-buildpackage from a copy of the tree and checked with lintian,
# into build/package/ (packaging/build-deb.sh).
package: configure
	./packaging/build-deb.sh . build/default/packaging/debian build/package $(JOBS)

# Builds the libFuzzer targets with clang and runs each on a working copy of its committed
# corpus, for FUZZ_SECONDS, or for FUZZ_RUNS inputs over FUZZ_JOBS processes when they are set
# (fuzz/run-targets.sh); what a run finds is left in build/fuzz/findings/.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_JOBS=$(FUZZ_JOBS) \
		./fuzz/run-targets.sh build/fuzz

# Start-up, memory, latencies and throughput, as one table (see bench/RESULTS.md).
bench: build
	BENCH_RUNS=$(BENCH_RUNS) ./bench/run-bench.sh build/default

# Where the time of start-up and of each screen goes, in instructions counted by callgrind
# (bench/profile.sh); the lists and the callgrind files are left in build/profile/.
profile: build
	./bench/profile.sh build/default build/profile

# The main window and every screen at three screen sizes, each on a private Xvfb display with a
# window manager, into docs/screenshots/ (scripts/screenshots.sh).
screenshots: build
	./scripts/screenshots.sh build/default docs/screenshots

clean:
	rm -rf build

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')
