# A thin front for the CMake presets. PRESET=sanitize builds with AddressSanitizer and UBSan.
PRESET ?= release
BUILD := build/$(PRESET)
export LSAN_OPTIONS := suppressions=$(CURDIR)/cmake/leaks.supp:print_suppressions=0
SOURCES = $(shell find $(wildcard src tools tests bench fuzz) -name '*.cpp' -o -name '*.h')

.PHONY: all play gallery test soak bench fuzz tidy format format-check clean packages configured

all: configured
	cmake --build $(BUILD) --target switchyard switchyard-drive assets

play: all
	$(BUILD)/switchyard

test: configured
	cmake --build $(BUILD)
	ctest --preset $(PRESET) --parallel $$(nproc)

bench: configured
	cmake --build $(BUILD) --target switchyard-bench assets
	$(BUILD)/switchyard-bench

# Random play from a new and a rich profile for each seed, under the sanitizers; then an hour's watch for leaks.
SOAK_SEEDS ?= 200
SOAK_FRAMES ?= 20000
soak:
	for preset in sanitize release; do \
	    $(MAKE) configured PRESET=$$preset && cmake --build build/$$preset --target switchyard-tests assets || exit; \
	done
	seq $(SOAK_SEEDS) | xargs -P $$(nproc) -I{} env MONKEY_SEED={} MONKEY_FRAMES=$(SOAK_FRAMES) \
	    build/sanitize/switchyard-tests --gtest_brief=1 --gtest_filter='*/MonkeyTest.*'
	build/release/switchyard-tests --gtest_also_run_disabled_tests --gtest_filter='SoakTest.*'

# Pictures of the cast and of every screen, place, power-up and mishap, and those of the README.
gallery: configured
	@scripts/install-packages imagemagick
	cmake --build $(BUILD) --target switchyard-cast switchyard-drive assets
	$(BUILD)/switchyard-cast $(BUILD)/gallery/cast
	scripts/gallery $(BUILD)

# Fuzzes each kind of outside input in turn (fuzz/README.md). FUZZ names some of them; FUZZ_SECONDS is for each.
FUZZ ?= $$(build/fuzz/switchyard-fuzz)
FUZZ_SECONDS ?= 120
# Most targets save on every input, and a folder in memory spares them the disk's syncs.
FUZZ_TMPDIR ?= $(if $(wildcard /dev/shm),/dev/shm,$(TMPDIR))
fuzz: all
	@scripts/install-packages clang-19 libclang-rt-19-dev
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz --target switchyard-fuzz
	for name in $(FUZZ); do \
	    TMPDIR=$(FUZZ_TMPDIR) build/fuzz/switchyard-fuzz --target=$$name --assets=$(BUILD)/assets \
	        --seed-into=build/fuzz/corpus/$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -artifact_prefix=build/fuzz/$$name- build/fuzz/corpus/$$name || exit; \
	done

# The checks of .clang-tidy over every source the build compiles; the build first, for the generated headers.
TIDY_JOBS ?= $$(nproc)
tidy: configured
	@scripts/install-packages clang-tidy
	cmake --build $(BUILD)
	run-clang-tidy -quiet -j $(TIDY_JOBS) -p $(BUILD)

format: packages
	@clang-format -i $(SOURCES)

format-check: packages
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

packages:
	@scripts/install-packages

configured: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)
