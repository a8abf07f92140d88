# A thin front for the CMake presets. PRESET=sanitize builds with AddressSanitizer and UBSan.
PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find $(wildcard src tools tests bench) -name '*.cpp' -o -name '*.h')

.PHONY: all play gallery test bench format format-check clean packages configured

all: configured
	cmake --build $(BUILD) --target switchyard switchyard-drive assets

play: all
	$(BUILD)/switchyard

test: configured
	cmake --build $(BUILD)
	ctest --preset $(PRESET) --parallel $$(nproc)

# Pictures of the cast and of every screen, place, power-up and mishap, and those of the README.
gallery: configured
	@scripts/install-packages imagemagick
	cmake --build $(BUILD) --target switchyard-cast switchyard-drive assets
	$(BUILD)/switchyard-cast $(BUILD)/gallery/cast
	scripts/gallery $(BUILD)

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
