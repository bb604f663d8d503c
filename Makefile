# Entry points: make run, make test, make deps, make build, make bench.
BUILD := build
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev \
	libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream file \
	fonts-ipafont-gothic fonts-ipafont-mincho

.PHONY: deps build run test bench package

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
		| grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$$(nproc)

run: build
	./$(BUILD)/talveron

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

bench: build
	./$(BUILD)/talveron-bench

package: build
	cd $(BUILD) && cpack -G DEB
