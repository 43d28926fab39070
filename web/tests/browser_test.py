#!/usr/bin/python3
"""The web build in a real browser (headless Chromium through Selenium).

- Pictures: a recorded session (a pay-per-view from a new game) is played by the
  native game headless, with a screenshot at every wait, and the same clicks are
  made on the canvas in a fresh browser profile with the same seed: the canvas
  holds the same picture, pixel for pixel, at every wait. F12 downloads the same
  PNG bytes as the native screenshot. The canvas is scaled by a whole number,
  and while the game waits no timer or animation frame runs.
- Saves survive a reload: a new game (typed names, keys) saved to a slot, the
  page reloaded, another new game, the slot loaded: the main screen and the
  files (exported) are those of the native runs.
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


def run_native(folder, script_lines, seed):
    """Plays the script with the native game in the folder; returns the
    transcript. Its exit code is the script's end (90) or the quit (1)."""
    script = os.path.join(WORK, 'native.script')
    trace = os.path.join(WORK, 'native.trace')
    with open(script, 'w') as f:
        f.write('seed %d\n' % seed + ''.join(line + '\n' for line in script_lines))
    # The options file the page's game reads in its data folder (the defaults,
    # written on the first start), so the native run saves as the page's does.
    env = dict(os.environ, BN4400_SCRIPT=script, BN4400_TRACE=trace, BN4400_OPTIONS='BN4400.CFG')
    env.pop('BN4400_SEED', None)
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

    def __init__(self, profile, seed=None, counters=False):
        self.downloads = os.path.join(WORK, os.path.basename(profile) + '-downloads')
        os.makedirs(self.downloads, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = ARGS.chromium
        for flag in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--window-size=1600,1240', '--user-data-dir=' + profile):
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
            keys = {'ENTER': Keys.ENTER, 'SPACE': ' ', 'ESCAPE': Keys.ESCAPE, 'BACKSPACE': Keys.BACKSPACE}
            ActionChains(self.driver).send_keys(keys.get(rest, rest)).perform()
        else:
            raise AssertionError('not an input line: ' + line)
        self.wait_idle()

    def picture_digest(self):
        return self.driver.execute_async_script('''
            const done = arguments[arguments.length - 1];
            const c = document.getElementById('screen');
            const pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            crypto.subtle.digest('SHA-256', pixels).then(d => done(c.width + 'x' + c.height + ':' +
                Array.from(new Uint8Array(d)).map(b => b.toString(16).padStart(2, '0')).join('')));''')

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


def new_profile(name):
    path = os.path.join(WORK, 'profile-' + name)
    shutil.rmtree(path, ignore_errors=True)
    return path


# ---------------------------------------------------------------------------

class Browser(unittest.TestCase):

    def test_pictures_of_a_pay_per_view_are_the_native_ones(self):
        seed, lines = input_lines(ARGS.session)
        folder = fresh_folder('native-session')
        shots = os.path.join(WORK, 'shots')
        shutil.rmtree(shots, ignore_errors=True)
        os.makedirs(shots)
        script = []
        for i, line in enumerate(lines):
            script += ['shot %s/%04d.png' % (shots, i), line]
        script.append('shot %s/%04d.png' % (shots, len(lines)))
        transcript = run_native(folder, script, seed)
        # The session passes the screens the issue names.
        for screen in ('"CHECKING CURRENT FOLDER.....', '"NEW GAME"', '"MAIN SCREEN"', '"WHO WILL COMPETE IN THIS MATCH?"',
                       'CLICK MOUSE TO ADVANCE', '"FINAL STATISTICS"'):
            self.assertIn(screen, transcript)

        page = Page(new_profile('pictures'), seed, counters=True)
        try:
            left, top, width, height, w, h = page.geometry()
            scale = width / w
            self.assertEqual((w, h), (640, 480))
            self.assertEqual(scale, int(scale), 'the canvas is scaled by a whole number')
            self.assertEqual(height / h, scale)
            print('canvas %dx%d shown at %dx%d (x%d)' % (w, h, width, height, scale))

            # Idle: no timer or animation frame while the game waits.
            before = page.driver.execute_script('return window.bnCalls;')
            time.sleep(1.5)
            self.assertEqual(page.driver.execute_script('return window.bnCalls;'), before,
                             'a timer or an animation frame ran while the game waited')

            for i in range(len(lines) + 1):
                if i > 0:
                    page.play(lines[i - 1])
                want = picture_digest('%s/%04d.png' % (shots, i))
                got = page.picture_digest()
                if got != want:
                    page.save_picture(os.path.join(WORK, 'browser-%04d.png' % i))
                    self.fail('picture %d (after "%s") differs from the native one; see %s' %
                              (i, lines[i - 1] if i else 'the start', WORK))
            print('%d pictures identical to the native ones' % (len(lines) + 1))

            # F12: the desktop's screenshot PNG, byte for byte.
            ActionChains(page.driver).send_keys(Keys.F12).perform()
            name, png = page.download('F12')
            self.assertRegex(name, r'^BN4400-\d{8}-\d{6}-\d{3}\.png$')
            self.assertEqual(png, read_bytes('%s/%04d.png' % (shots, len(lines))))
        finally:
            page.close()

    def test_saves_survive_a_reload_and_export_import_moves_the_folder(self):
        seed = 31
        nxt, yes = 'click 577 420', 'click 263 270'
        # A fantasy promotion with typed names, NEXT once by the Enter key; then
        # GAME OPTIONS, SAVE GAME, slot 1.
        first = [nxt, 'key ENTER', nxt, 'click 320 270',
                 'click 65 65', 'type ABC', 'click 320 400', 'click 365 65', 'type ALPHA BETA WRESTLING',
                 'click 165 145', 'type  ', 'type JOHN DOE', 'click 475 145', 'type BIG BOSS', 'click 377 400',
                 nxt, 'click 100 65', 'type ALPHA TV', 'type BETA TV', nxt,
                 'click 320 310', 'click 320 270', 'click 165 100']
        # After the reload: a new ECW game, then GAME OPTIONS, LOAD GAME, slot 1, BACK.
        second = [nxt, nxt, nxt, 'click 320 120', nxt, nxt, 'click 320 310', 'click 320 220', 'click 165 100', nxt]
        folder = fresh_folder('native-saves')
        run_native(folder, first, seed)
        transcript = run_native(folder, second + ['shot %s/loaded.png' % WORK], seed)
        self.assertIn('"ABC CHAMPIONS"', transcript)  # the fantasy game, loaded
        native = folder_files(folder)

        page = Page(new_profile('saves'), seed)
        try:
            for line in first:
                page.play(line)
            page.reload()
            for line in second:
                page.play(line)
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
