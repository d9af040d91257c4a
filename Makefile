# The one entry for people: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in the developers' builds; a plain cmake configure leaves them warnings.
WERROR ?= ON
# What the package holds; what a person uses from the build folder is the target morvane_program.
PACKAGE_TARGETS = morvane morvane-profile morvane_manual_pages

.PHONY: all deps configure build run test package clean

all: build

deps:
	sh scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DMORVANE_WARNINGS_AS_ERRORS=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The display is looked for first: without one, nothing is installed or built.
run:
	sh scripts/run --check-display
	$(MAKE) configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target morvane_program
	BUILD_DIR=$(BUILD_DIR) sh scripts/run

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout 600 -j 2

package: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target $(PACKAGE_TARGETS)
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR)
