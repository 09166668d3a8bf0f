# The two commands a new machine needs are `make run` and `make test`; both install what is missing.
.PHONY: deps run test test-asan bench package repro-check format format-check clean windows test-windows \
	web test-web bench-web

EXE := zumo-or-no-zumo

deps:
	@scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release
	./build/release/bin/$(EXE)

test: deps
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# One table, every figure against a floor measured in the same run, on a private X server.
bench: deps
	cmake --preset release
	cmake --build --preset release
	xvfb-run -a -s "-screen 0 1280x1024x24" ./build/release/bin/bench_game
	$(MAKE) bench-web

# Builds the release .deb and checks it: files, validators, hardening, Depends, lintian.
package: deps
	cmake --preset release
	scripts/check-deb build/release

# Qt for Windows is Qt 6.8, built with Debian 13's MinGW-w64 and Qt host tools and tested under
# its Wine (scripts/build-windows-qt says why). On Debian 12 the Windows targets run in the Debian 13
# root that scripts/in-debian-13 keeps.
IN_DEBIAN_13 := $(shell . /etc/os-release && [ "$$VERSION_CODENAME" = bookworm ] && echo yes)

# Builds the .deb twice from clones of HEAD, in two unlike environments, and compares the bytes;
# where Qt for Windows is built, the Windows files too.
repro-check: deps
ifdef IN_DEBIAN_13
	scripts/check-repro --deb
	scripts/in-debian-13 scripts/check-repro --windows
else
	scripts/check-repro
endif

ifdef IN_DEBIAN_13
# The program, .zip and installer are copied back to this checkout's build/windows.
windows test-windows:
	scripts/in-debian-13 --out 'build/windows/*.exe' --out 'build/windows/*.zip' make $@
else
# The Windows program, its portable .zip and its installer, in build/windows. The first run also
# builds Qt for Windows (the README says how long); later runs find it in its cache.
windows:
	scripts/install-deps windows
	scripts/build-windows-qt
	cmake --preset windows
	cmake --build --preset windows

# The logic's tests, a whole game that a screen reader listens to, and the installer, under Wine.
test-windows: windows
	ctest --preset windows
endif

ifdef IN_DEBIAN_13
# Debian 12's emscripten is too old for C++20: the page is built in the Debian 13 root and copied back.
web:
	scripts/in-debian-13 --out build/web make web
else
# The page in build/web: the logic compiled to WebAssembly by Debian's emscripten, and the page.
web:
	scripts/install-deps web
	cmake --preset wasm
	cmake --build --preset wasm
	rm -rf build/web
	cmake --install build/wasm --prefix build/web
endif

ifdef IN_DEBIAN_13
# The page's tests and bench rows want Node 20 and Debian 13's Chromium: they run in the root too.
test-web bench-web:
	scripts/in-debian-13 make $@
else
# The page in Debian's Chromium, driven by playwright-core (tests/web/package-lock.json pins it):
# a whole game by keys with axe on every view and kind of box, the name from the address, a game
# offline, a game by taps on a phone, the drawing against the desktop's; a game Orca reads in a
# real window; and a second build elsewhere with the same bytes.
test-web: web
	cd tests/web && npm ci --no-audit --no-fund
	node --test --test-concurrency=1 --test-timeout=300000 tests/web/*.test.mjs
	bash tests/ui/on-desktop.sh orca python3 tests/web/orca/tst_orca.py build/web
	bash tests/web/same-bytes.sh

# The web rows of make bench: the page against a one-word page in headless Chromium, its weight,
# and Lighthouse's scores.
bench-web: web
	cd tests/web && npm ci --no-audit --no-fund
	node bench/bench_web.mjs
endif

# The sources git knows; an empty list (no git, or not a checkout) stops the target rather than
# pass it. Debian 12's clang-format is 14 and Debian 13's 19, with no version on both: the code is
# written so that both leave it as it is.
SOURCES = files=$$(git ls-files '*.cpp' '*.h') && [ -n "$$files" ]

format:
	@$(SOURCES) && clang-format -i $$files

format-check:
	@$(SOURCES) && clang-format --version && clang-format --dry-run -Werror $$files

clean:
	rm -rf build
