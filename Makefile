# Front door of the build: make test builds everything and runs every test; make demo runs
# the main job.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
CMAKE_FLAGS ?=
# The build's own make runs below this one: no "Entering directory" lines from it.
MAKEFLAGS += --no-print-directory

.PHONY: all configure build test demo format clean

all: build

# Only what is (re)built is named: no "Built target" line for every target.
configure:
	@cmake -S . -B $(BUILD) -DCMAKE_TARGET_MESSAGES=OFF $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure --progress -j $(JOBS)

# The main job: a fresh demo database under the build folder, its monthly payroll, a payslip.
demo: build
	@rm -f $(BUILD)/demo.db $(BUILD)/demo.db-wal $(BUILD)/demo.db-shm
	@$(BUILD)/trivena demo $(BUILD)/demo.db

# Applies the repository's .clang-format to every C and C++ source of the project.
format:
	@git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
