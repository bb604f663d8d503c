# Entry points: make run, make test, make deps, make build, make web, make bench, make package,
# make reproducible.
BUILD := build
WEB_BUILD := build-web
SANITIZE_BUILD := build-sanitize
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PACKAGES := build-essential cmake pkg-config qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libxcb-damage0-dev \
	libxcb-xtest0-dev libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream file \
	clang libclang-rt-14-dev xvfb xauth xdotool openbox valgrind \
	fonts-ipafont-gothic fonts-ipafont-mincho \
	git dpkg-dev debhelper lintian \
	emscripten nodejs chromium chromium-driver python3-selenium \
	python3-fonttools python3-brotli brotli \
	dbus at-spi2-core orca python3-pyatspi

.PHONY: deps build build-all run test sanitize web web-build web-test bench package reproducible \
	screenshots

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

# The game and its scenario runner (build/talveron-scenario), with what they need to build: no
# test, other tool or benchmark.
build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$$(nproc) --target talveron talveron-scenario

# The game with every tool, test and benchmark.
build-all: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$$(nproc)

run: build
	./$(BUILD)/talveron

# Each stage says how long it took.
test: build-all
	@start=$$(date +%s); cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc); \
		status=$$?; echo "make test: native tests took $$(( $$(date +%s) - start )) s"; exit $$status
	@start=$$(date +%s); $(MAKE) sanitize; \
		status=$$?; echo "make test: sanitizer stage took $$(( $$(date +%s) - start )) s"; exit $$status
	@start=$$(date +%s); $(MAKE) web-test; \
		status=$$?; echo "make test: browser stage took $$(( $$(date +%s) - start )) s"; exit $$status

# The browser version (emscripten): the site in $(WEB_BUILD)/site, served on this machine with
# its precompressed files (docs/web.md). emcc finds Debian's JavaScript modules through NODE_PATH
# when node is not Debian's own.
web: web-build
	/usr/bin/python3 tools/web_site/serve.py --port 8080 $(WEB_BUILD)/site

web-build: deps
	[ -f $(WEB_BUILD)/CMakeCache.txt ] || NODE_PATH=/usr/share/nodejs emcmake cmake -S src/web \
		-B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DTALVERON_NATIVE_SCENARIO=$(abspath $(BUILD))/talveron-scenario
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j$$(nproc)

# Every scenario and the random session in WebAssembly under node, and the game played in a
# headless Chromium.
web-test:
	@if ! command -v emcmake >/dev/null; then \
		echo "web tests skipped: emscripten is not installed"; \
	else \
		$(MAKE) web-build && cd $(WEB_BUILD) && ctest --output-on-failure -j$$(nproc); \
	fi

# The random session and the save-file fuzzer under AddressSanitizer and UBSan (clang).
sanitize: deps
	[ -f $(SANITIZE_BUILD)/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERON_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$$(nproc)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure

bench: build-all
	./$(BUILD)/talveron-bench

# The Debian package of this checkout, built by dpkg-buildpackage in $(BUILD)/package.
package: deps
	packaging/build-deb.sh $(BUILD)/package

# Builds the package twice, in two directories and at two times, and compares the two.
reproducible: deps
	packaging/check-reproducible.sh $(BUILD)/reproducible

# A picture of every screen in a meaningful state, taken in real windows under Xvfb.
screenshots: build-all
	mkdir -p docs/screens
	for scene in docs/screens/*.scn; do \
		xvfb-run -a -s "-screen 0 1280x1024x24" ./$(BUILD)/talveron-screenshot "$$scene" \
			"$${scene%.scn}.png" || exit 1; \
	done
