# A thin front for the CMake presets. PRESET=sanitize builds with AddressSanitizer and UBSan.
PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.cpp' -o -name '*.h')

.PHONY: all play cast test bench format format-check clean packages configured

all: configured
	cmake --build $(BUILD) --target switchyard switchyard-drive assets

play: all
	$(BUILD)/switchyard

test: configured
	cmake --build $(BUILD)
	ctest --preset $(PRESET) --parallel $$(nproc)

# Contact sheets of the cast and strips of its clips.
cast: configured
	cmake --build $(BUILD) --target switchyard-cast assets
	$(BUILD)/switchyard-cast $(BUILD)/cast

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
