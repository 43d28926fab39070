#!/usr/bin/python3
"""The web build in a real browser (headless Chromium through Selenium).

- Pictures: a recorded session (a pay-per-view from a new game) is played by the
  native game headless, with a screenshot at every wait, and the same clicks are
  made on the canvas in a fresh browser profile with the same seed. A fresh
  profile shows the companion panel (the options file's default): the canvas is
  960x480 and holds, pixel for pixel, the native picture with the panel
  (BN4400_PANEL=1) at every wait, and the native picture without it in its
  first 640 columns. The panel's keys reach the panel, clicks on the panel
  never reach the game, F12 downloads the same PNG bytes as the native
  screenshot. F1 hides the panel (a 640x480 canvas, the game's pixels as they
  were), and the choice outlives a reload. The canvas is scaled by a whole
  number, and while the game waits no timer or animation frame runs.
- Saves survive a reload: a new game (typed names, keys) saved to a slot, the
  page reloaded, another new game, the slot loaded: the main screen and the
  files (exported) are those of the native runs. The panel is hidden and shown
  on the way (F1), in a window where the page is scaled by 2.
- Export then Import into a fresh profile gives the same files; a damaged
  archive is refused with the reason, and nothing changes.
- The build's size and the time from loading the page to the first screen are
  printed (figures, not checks).

Usage: browser_test.py --site build-web --game build-test/bn4400 --session ppv.script
Runs under Debian's /usr/bin/python3 (python3-selenium, chromium, chromium-driver).
"""
import argparse
import base64
import gzip
import hashlib
import http.server
import os
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ARGS = None
SITE_URL = None
WORK = None


# ---------------------------------------------------------------------------
# The native side.

def read_bytes(path):
    with open(path, 'rb') as f:
        return f.read()


def write_bytes(path, data):
    with open(path, 'wb') as f:
        f.write(data)


def decode_png(path):
    """The RGBA bytes of one of the game's screenshots (4-bit paletted PNG)."""
    data = read_bytes(path)
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    at, idat, palette, width, height = 8, b'', None, 0, 0
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert (depth, colour) == (4, 3), path
        elif kind == b'PLTE':
            palette = [body[i:i + 3] + b'\xff' for i in range(0, len(body), 3)]
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    pair = [palette[b >> 4] + palette[b & 15] for b in range(256)]
    row = 1 + width // 2
    out = []
    for y in range(height):
        line = raw[y * row:(y + 1) * row]
        assert line[0] == 0, 'filter'
        out.append(b''.join(pair[b] for b in line[1:]))
    return width, height, b''.join(out)


def picture_digest(path):
    width, height, rgba = decode_png(path)
    return '%dx%d:%s' % (width, height, hashlib.sha256(rgba).hexdigest())


def fresh_folder(name):
    """A data folder as the page's first visit makes it: the starter files."""
    folder = os.path.join(WORK, name)
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(ARGS.site, 'starter'), folder)
    return folder


def run_native(folder, script_lines, seed, panel=False):
    """Plays the script with the native game in the folder, with the panel
    shown at the start when `panel`; returns the transcript. Its exit code is
    the script's end (90) or the quit (1)."""
    script = os.path.join(WORK, 'native.script')
    trace = os.path.join(WORK, 'native.trace')
    with open(script, 'w') as f:
        f.write('seed %d\n' % seed + ''.join(line + '\n' for line in script_lines))
    # The options file the page's game reads in its data folder (the defaults,
    # written on the first start), so the native run saves as the page's does.
    env = dict(os.environ, BN4400_SCRIPT=script, BN4400_TRACE=trace, BN4400_OPTIONS='BN4400.CFG')
    env.pop('BN4400_SEED', None)
    env.pop('BN4400_PANEL', None)
    if panel:
        env['BN4400_PANEL'] = '1'
    code = subprocess.run([ARGS.game], cwd=folder, env=env, stderr=subprocess.DEVNULL).returncode
    assert code in (1, 90), 'native run ended with %d' % code
    with open(trace) as f:
        return f.read()


def input_lines(path):
    """The seed and the input lines of a recorded session."""
    seed, lines = None, []
    for line in read_bytes(path).decode().splitlines():
        if line.startswith('seed '):
            seed = int(line.split()[1])
        elif line and not line.startswith('#'):
            lines.append(line)
    return seed, lines


def folder_files(folder):
    return {name: read_bytes(os.path.join(folder, name))
            for name in os.listdir(folder) if os.path.isfile(os.path.join(folder, name))}


def tar_files(path):
    with tarfile.open(path) as archive:
        return {m.name: archive.extractfile(m).read() for m in archive.getmembers() if m.isfile()}


# ---------------------------------------------------------------------------
# The browser side.

class Page:
    """One browser profile with the game's page open."""

    def __init__(self, profile, seed=None, counters=False, window=(1600, 1240)):
        self.downloads = os.path.join(WORK, os.path.basename(profile) + '-downloads')
        os.makedirs(self.downloads, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = ARGS.chromium
        for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--window-size=%d,%d' % window, '--user-data-dir=' + profile):
            options.add_argument(flag)
        self.driver = webdriver.Chrome(service=Service(ARGS.chromedriver), options=options)
        self.driver.set_script_timeout(60)
        self.driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': self.downloads})
        if counters:
            # Counts every timer and animation frame the page asks for.
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
                window.bnCalls = 0;
                for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
                    const original = window[name].bind(window);
                    window[name] = (...args) => { window.bnCalls++; return original(...args); };
                }'''})
        self.open(seed)

    def open(self, seed=None):
        self.started = time.time()
        self.driver.get(SITE_URL + ('?seed=%d' % seed if seed is not None else ''))
        self.wait_idle(first=True)
        self.driver.execute_script('Module.bnWeb.pauseScale = 0;')

    def reload(self):
        self.driver.refresh()
        self.wait_idle(first=True)
        self.driver.execute_script('Module.bnWeb.pauseScale = 0;')

    def close(self):
        self.driver.quit()

    def state(self):
        return self.driver.execute_script(
            'return window.Module && Module.bnWeb && Module.bnWeb.state ? Module.bnWeb.state() : null;')

    def wait_idle(self, first=False, seconds=60):
        """Until the game waits for input with nothing queued."""
        end = time.time() + seconds
        while time.time() < end:
            s = self.state()
            if s and s['waiting'] and (not first or s['firstShown'] is not None):
                return s
            if s and s['ended']:
                raise AssertionError('the game ended: ' + self.message())
            time.sleep(0.005)
        raise AssertionError('the game did not wait for input within %d s (%s)' % (seconds, self.state()))

    def message(self):
        return self.driver.find_element(By.ID, 'message').text

    def geometry(self):
        return self.driver.execute_script('''
            const c = document.getElementById('screen'), r = c.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height, c.width, c.height];''')

    def mouse(self, kind, x, y):
        left, top, width, height, w, h = self.geometry()
        cx, cy = left + (x + 0.5) * width / w, top + (y + 0.5) * height / h
        event = {'type': kind, 'x': cx, 'y': cy, 'button': 'left', 'clickCount': 1,
                 'buttons': 1 if kind == 'mousePressed' else 0}
        if kind == 'mouseMoved':
            event['button'] = 'none'
        self.driver.execute_cdp_cmd('Input.dispatchMouseEvent', event)

    def play(self, line):
        """One input line of a script, as the player's mouse and keyboard."""
        words = line.split(' ', 1)
        command, rest = words[0], (words[1] if len(words) > 1 else '')
        if command in ('press', 'release', 'click'):
            numbers = [int(n) for n in rest.split()]
            x, y = numbers[-2], numbers[-1]
            self.mouse('mouseMoved', x, y)
            if command in ('press', 'click'):
                assert command == 'click' or numbers[0] == 1, 'only the left button: ' + line
                self.mouse('mousePressed', x, y)
            if command in ('release', 'click'):
                self.mouse('mouseReleased', x, y)
        elif command == 'type':
            ActionChains(self.driver).send_keys(rest + Keys.ENTER).perform()
        elif command == 'key':
            ActionChains(self.driver).send_keys(KEYS.get(rest, rest)).perform()
        else:
            raise AssertionError('not an input line: ' + line)
        self.wait_idle()

    def picture_digest(self, width=None):
        """The digest of the canvas, or of its first `width` columns."""
        return self.driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            const c = document.getElementById('screen');
            const w = arguments[0] || c.width;
            const pixels = c.getContext('2d').getImageData(0, 0, w, c.height).data;
            crypto.subtle.digest('SHA-256', pixels).then(d => done(w + 'x' + c.height + ':' +
                Array.from(new Uint8Array(d)).map(b => b.toString(16).padStart(2, '0')).join('')));''', width)

    def canvas_size(self):
        return tuple(self.driver.execute_script(
            'const c = document.getElementById("screen"); return [c.width, c.height];'))

    def scale(self):
        """The canvas's scale on the page; a whole number, the same both ways."""
        left, top, width, height, w, h = self.geometry()
        assert width / w == height / h and width / w == int(width / w), \
            'the canvas %dx%d is shown at %gx%g, not by a whole number' % (w, h, width, height)
        return int(width / w)

    def options_file(self):
        """The options file of the page's data folder (through Export)."""
        return tar_files(self.export())['BN4400.CFG'].decode()

    def save_picture(self, path):
        data = self.driver.execute_script('return document.getElementById("screen").toDataURL("image/png");')
        write_bytes(path, base64.b64decode(data.split(',', 1)[1]))

    def download(self, start, seconds=30):
        """The file a click started downloading, once it is whole."""
        end = time.time() + seconds
        while time.time() < end:
            names = [n for n in os.listdir(self.downloads) if not n.endswith('.crdownload')]
            busy = [n for n in os.listdir(self.downloads) if n.endswith('.crdownload')]
            if names and not busy:
                path = os.path.join(self.downloads, names[0])
                data = read_bytes(path)
                os.remove(path)
                return names[0], data
            time.sleep(0.05)
        raise AssertionError('no download after ' + start)

    def export(self):
        self.driver.find_element(By.ID, 'export').click()
        name, data = self.download('Export')
        path = os.path.join(WORK, name)
        write_bytes(path, data)
        return path

    def import_archive(self, path):
        chooser = self.driver.find_element(By.ID, 'import-file')
        self.driver.execute_script('arguments[0].hidden = false; window.bnBeforeImport = true;', chooser)
        chooser.send_keys(path)

    def wait_reloaded(self, seconds=30):
        """Until the page has loaded again (an import reloads it) and the game waits."""
        end = time.time() + seconds
        while self.driver.execute_script('return window.bnBeforeImport === true;'):
            if time.time() > end:
                raise AssertionError('the page did not reload: ' + self.message())
            time.sleep(0.05)
        self.wait_idle(first=True)


def browser_cpu(root):
    """The CPU seconds used so far by each process under `root` (the
    driver, which starts the browser), summed by the browser's process
    types (renderer, gpu-process, browser, ...)."""
    ticks = os.sysconf('SC_CLK_TCK')
    parents, used, kinds = {}, {}, {}
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % name) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            # Words apart by NULs, or by spaces where the browser has
            # rewritten a child's command line.
            with open('/proc/%s/cmdline' % name, 'rb') as f:
                words = f.read().replace(b'\0', b' ').split()
        except OSError:
            continue
        pid = int(name)
        parents[pid] = int(fields[1])
        used[pid] = (int(fields[11]) + int(fields[12])) / ticks
        kinds[pid] = next((w[7:].decode() for w in words if w.startswith(b'--type=')), 'browser')

    def under_root(pid):
        while pid > 1:
            if pid == root:
                return True
            pid = parents.get(pid, 0)
        return False

    totals = {}
    for pid in used:
        if pid != root and under_root(pid):
            totals[kinds[pid]] = totals.get(kinds[pid], 0.0) + used[pid]
    return totals


def idle_figures(page, seconds):
    """What the page costs while the game waits, over `seconds`: the main
    thread's busy time as the page's renderer counts it, and the CPU time of
    the browser's processes, as a line to print."""
    driver = page.driver
    root = driver.service.process.pid
    driver.execute_cdp_cmd('Performance.enable', {})

    def metrics():
        return {m['name']: m['value'] for m in driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}

    page.wait_idle()
    time.sleep(0.5)
    m0, c0, started = metrics(), browser_cpu(root), time.time()
    time.sleep(seconds)
    m1, c1, elapsed = metrics(), browser_cpu(root), time.time() - started
    driver.execute_cdp_cmd('Performance.disable', {})
    tasks = m1['TaskDuration'] - m0['TaskDuration']
    script = m1['ScriptDuration'] - m0['ScriptDuration']
    cpu = {kind: c1[kind] - c0.get(kind, 0.0) for kind in c1}
    return ('idle for %.1f s: the page\'s main thread busy %.1f ms (%.2f %%), of which script %.1f ms; '
            'CPU of the browser\'s processes %.2f s (%s)' % (
                elapsed, tasks * 1000, 100 * tasks / elapsed, script * 1000, sum(cpu.values()),
                ', '.join('%s %.2f s' % (kind, used) for kind, used in sorted(cpu.items()))))


# The script's key names as the browser's keys.
KEYS = {'ENTER': Keys.ENTER, 'SPACE': ' ', 'ESCAPE': Keys.ESCAPE, 'BACKSPACE': Keys.BACKSPACE,
        'F1': Keys.F1, 'F2': Keys.F2, 'F3': Keys.F3, 'F4': Keys.F4, 'TAB': Keys.TAB,
        'PAGEUP': Keys.PAGE_UP, 'PAGEDOWN': Keys.PAGE_DOWN}
PANEL_KEYS = ('F1', 'F2', 'F3', 'F4', 'Tab', 'PageUp', 'PageDown')


def panel_option(options_text):
    """The value of the last `panel = ...` line of an options file."""
    values = [line.split('=', 1)[1].split('#')[0].strip() for line in options_text.splitlines()
              if line.split('=', 1)[0].strip() == 'panel']
    return values[-1] if values else None


def new_profile(name):
    path = os.path.join(WORK, 'profile-' + name)
    shutil.rmtree(path, ignore_errors=True)
    return path


# ---------------------------------------------------------------------------

class Browser(unittest.TestCase):

    def test_pictures_of_a_pay_per_view_are_the_native_ones(self):
        seed, lines = input_lines(ARGS.session)
        # The panel's own keys at a few places of the session (after a click
        # ends), each followed by a picture; F3 last, so the people page shows
        # (the page hiring and booking open) when the session goes on.
        releases = [i for i, line in enumerate(lines) if line.startswith('release')]
        panel_keys = {releases[len(releases) * k // 7]: keys for k, keys in enumerate(
            [['F2'], ['F4'], ['TAB'], ['F3', 'PAGEDOWN'], ['PAGEDOWN', 'PAGEUP'], ['F2', 'F3']], start=1)}
        shots = {}
        for panel in (True, False):
            name = 'panel' if panel else 'plain'
            shots[name] = os.path.join(WORK, 'shots-' + name)
            shutil.rmtree(shots[name], ignore_errors=True)
            os.makedirs(shots[name])
            script = []
            for i, line in enumerate(lines):
                script += ['shot %s/%04d.png' % (shots[name], i), line]
                if panel:
                    script += ['key ' + key for key in panel_keys.get(i, [])]
            script.append('shot %s/%04d.png' % (shots[name], len(lines)))
            transcript = run_native(fresh_folder('native-session-' + name), script, seed, panel=panel)
            # The session passes the screens the issue names.
            for screen in ('"CHECKING CURRENT FOLDER.....', '"NEW GAME"', '"MAIN SCREEN"',
                           '"WHO WILL COMPETE IN THIS MATCH?"', 'CLICK MOUSE TO ADVANCE', '"FINAL STATISTICS"'):
                self.assertIn(screen, transcript)

        def compare(page, i, what):
            """The canvas against the native pictures of wait i: with the panel
            while it is shown, and the game's screen in the first 640 columns."""
            for name, width in (('panel', None), ('plain', 640)):
                if name == 'panel' and page.canvas_size()[0] == 640:
                    continue
                want = picture_digest('%s/%04d.png' % (shots[name], i))
                if page.picture_digest(width) != want:
                    page.save_picture(os.path.join(WORK, 'browser-%04d.png' % i))
                    self.fail('picture %d (%s) differs from the native one (%s); see %s' % (i, what, name, WORK))

        page = Page(new_profile('pictures'), seed, counters=True)
        try:
            # A fresh profile: the options file's default shows the panel.
            self.assertEqual(page.canvas_size(), (960, 480))
            print('canvas 960x480 (the panel shown) at x%d' % page.scale())

            # Idle: no timer or animation frame while the game waits, and the
            # page's own work over that time.
            before = page.driver.execute_script('return window.bnCalls;')
            print('the panel shown, ' + idle_figures(page, 3.0))
            self.assertEqual(page.driver.execute_script('return window.bnCalls;'), before,
                             'a timer or an animation frame ran while the game waited')

            # Which keys the page kept from the browser (a listener after the page's).
            page.driver.execute_script('''window.bnPrevented = {};
                window.addEventListener('keydown', e => { window.bnPrevented[e.key] = e.defaultPrevented; });''')
            for i in range(len(lines) + 1):
                if i > 0:
                    line = lines[i - 1]
                    if line.startswith('press'):
                        # First a click on the panel, which the game never sees:
                        # the pictures stay the native ones all the way.
                        page.play('click %d %d' % (640 + (i * 37) % 320, (i * 53) % 480))
                    page.play(line)
                    for key in panel_keys.get(i - 1, []):
                        page.play('key ' + key)
                        if key == 'TAB':
                            self.assertEqual(page.driver.execute_script('return document.activeElement.id;'),
                                             'screen', 'Tab moved the focus off the game')
                compare(page, i, 'after "%s"' % lines[i - 1] if i else 'the start')
            print('%d pictures identical to the native ones, with the panel and in the first 640 columns'
                  % (len(lines) + 1))

            # F12: the desktop's screenshot PNG, byte for byte: the whole picture.
            ActionChains(page.driver).send_keys(Keys.F12).perform()
            name, png = page.download('F12')
            self.assertRegex(name, r'^BN4400-\d{8}-\d{6}-\d{3}\.png$')
            self.assertEqual(png, read_bytes('%s/%04d.png' % (shots['panel'], len(lines))))

            # F1 hides the panel: the game's picture alone, as it was, scaled anew.
            page.play('key F1')
            self.assertEqual(page.canvas_size(), (640, 480))
            compare(page, len(lines), 'the panel hidden')
            print('canvas 640x480 (the panel hidden) at x%d' % page.scale())
            before = page.driver.execute_script('return window.bnCalls;')
            print('the panel hidden, ' + idle_figures(page, 3.0))
            self.assertEqual(page.driver.execute_script('return window.bnCalls;'), before,
                             'a timer or an animation frame ran while the game waited')
            ActionChains(page.driver).send_keys(Keys.F12).perform()
            self.assertEqual(page.download('F12')[1], read_bytes('%s/%04d.png' % (shots['plain'], len(lines))))
            prevented = page.driver.execute_script('return window.bnPrevented;')
            self.assertEqual({key: prevented.get(key) for key in PANEL_KEYS}, {key: True for key in PANEL_KEYS},
                             'the browser kept a key of the panel')

            # The choice is in the options file of the browser's storage: a
            # reload keeps it. The first screen after the session, natively
            # (the session's folder, without the panel and with it), is the
            # same; F1 brings the panel back, and the choice is kept again.
            self.assertEqual(panel_option(page.options_file()), 'off')
            for panel in (False, True):
                folder = os.path.join(WORK, 'native-again-%d' % panel)
                shutil.rmtree(folder, ignore_errors=True)
                shutil.copytree(os.path.join(WORK, 'native-session-plain'), folder)
                run_native(folder, ['shot %s/again-%d.png' % (WORK, panel)], seed, panel=panel)
            page.reload()
            self.assertEqual(page.canvas_size(), (640, 480))
            self.assertEqual(page.picture_digest(), picture_digest('%s/again-0.png' % WORK))
            page.play('key F1')
            self.assertEqual(page.canvas_size(), (960, 480))
            self.assertEqual(page.picture_digest(), picture_digest('%s/again-1.png' % WORK))
            self.assertEqual(panel_option(page.options_file()), 'on')
            page.reload()
            self.assertEqual(page.canvas_size(), (960, 480))
        finally:
            page.close()

    def test_saves_survive_a_reload_and_export_import_moves_the_folder(self):
        seed = 31
        nxt, yes = 'click 577 420', 'click 263 270'
        # A fantasy promotion with typed names, NEXT once by the Enter key; then
        # GAME OPTIONS, SAVE GAME, slot 1. The panel, shown at first, is hidden
        # while a name is being typed.
        first = [nxt, 'key ENTER', nxt, 'click 320 270',
                 'click 65 65', 'type ABC', 'click 320 400', 'click 365 65', 'type ALPHA BETA WRESTLING',
                 'click 165 145', 'type  ', 'type JOHN DOE', 'click 475 145', 'key F1', 'type BIG BOSS',
                 'click 377 400', nxt, 'click 100 65', 'type ALPHA TV', 'type BETA TV', nxt,
                 'click 320 310', 'click 320 270', 'click 165 100']
        # After the reload, the panel still hidden: a new ECW game; the panel
        # shown again; then GAME OPTIONS, LOAD GAME, slot 1, BACK.
        second = [nxt, nxt, nxt, 'click 320 120', 'key F1', nxt, nxt, 'click 320 310', 'click 320 220',
                  'click 165 100', nxt]
        folder = fresh_folder('native-saves')
        run_native(folder, first, seed, panel=True)
        transcript = run_native(folder, second + ['shot %s/loaded.png' % WORK], seed)
        self.assertIn('"ABC CHAMPIONS"', transcript)  # the fantasy game, loaded
        native = folder_files(folder)

        # A window where the page is scaled by 2 with the panel and without.
        page = Page(new_profile('saves'), seed, window=(2000, 1300))
        try:
            widths = []
            for line in first:
                widths.append((page.canvas_size()[0], page.scale()))
                page.play(line)
            page.reload()
            for line in second:
                widths.append((page.canvas_size()[0], page.scale()))
                page.play(line)
            self.assertEqual(sorted(set(widths)), [(640, 2), (960, 2)], 'the clicks were not made at both widths')
            self.assertEqual(page.picture_digest(), picture_digest('%s/loaded.png' % WORK),
                             'the loaded game\'s main screen differs from the native one')
            exported = page.export()
            self.assertIn('Exported the data folder', page.message())
            self.assertEqual(tar_files(exported), native, 'the stored files differ from the native ones')
        finally:
            page.close()

        # A fresh profile takes the archive; its folder is then the same.
        page = Page(new_profile('imported'))
        try:
            page.import_archive(exported)
            page.wait_reloaded()
            self.assertEqual(tar_files(page.export()), native, 'the imported folder differs')

            # A damaged archive: one byte of the second header changed.
            damaged = os.path.join(WORK, 'damaged.tar')
            data = bytearray(read_bytes(exported))
            second_header = 512 + (len(native[sorted(native)[0]]) + 511) // 512 * 512
            data[second_header + 2] ^= 0x20
            write_bytes(damaged, bytes(data))
            page.import_archive(damaged)
            end = time.time() + 20
            while 'refused' not in page.message() and time.time() < end:
                time.sleep(0.05)
            self.assertIn('Import refused: the archive is damaged: the header of entry 2 has a wrong checksum. '
                          'Nothing was changed.', page.message())
            self.assertEqual(tar_files(page.export()), native, 'the refused archive changed the folder')
            page.wait_idle()
        finally:
            page.close()

    def test_size_and_time_to_first_screen(self):
        files = ['index.html', 'page.js', 'bn4400.js', 'bn4400.wasm']
        total = total_gzip = 0
        for name in files:
            data = read_bytes(os.path.join(ARGS.site, name))
            packed = len(gzip.compress(data, 9))
            total, total_gzip = total + len(data), total_gzip + packed
            print('size %-12s %8d bytes, %7d gzipped' % (name, len(data), packed))
        starter = sum(os.path.getsize(os.path.join(ARGS.site, 'starter', n))
                      for n in os.listdir(os.path.join(ARGS.site, 'starter')))
        print('size %-12s %8d bytes (first visit only)' % ('starter/', starter))
        print('size total        %8d bytes, %7d gzipped' % (total, total_gzip))
        page = Page(new_profile('timing'))
        try:
            first = page.state()['firstShown']
            times = []
            for _ in range(3):
                page.reload()
                times.append(page.state()['firstShown'])
            print('time from loading the page to the first screen: %.0f ms on the first visit, '
                  '%s ms on reloads' % (first, ', '.join('%.0f' % t for t in times)))
        finally:
            page.close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    global ARGS, SITE_URL, WORK
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True, help='the built web folder (build-web)')
    parser.add_argument('--game', required=True, help='the native bn4400')
    parser.add_argument('--session', required=True, help='a recorded session, from the starter rosters')
    parser.add_argument('--chromium', default='/usr/bin/chromium')
    parser.add_argument('--chromedriver', default='/usr/bin/chromedriver')
    parser.add_argument('--keep', action='store_true', help='keep the work folder')
    ARGS, rest = parser.parse_known_args()
    ARGS.site = os.path.abspath(ARGS.site)
    ARGS.game = os.path.abspath(ARGS.game)
    ARGS.session = os.path.abspath(ARGS.session)
    WORK = tempfile.mkdtemp(prefix='bn4400-browser-')
    site = ARGS.site

    class Handler(QuietHandler):
        def __init__(self, *a, **k):
            super().__init__(*a, directory=site, **k)

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    SITE_URL = 'http://127.0.0.1:%d/' % server.server_address[1]
    try:
        result = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2).result
    finally:
        server.shutdown()
        if ARGS.keep or not result.wasSuccessful():
            print('work folder kept: ' + WORK)
        else:
            shutil.rmtree(WORK, ignore_errors=True)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
