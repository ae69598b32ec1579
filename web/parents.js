// The parents' corner of the start screen: a small sign in its corner,
// pressed and held for two seconds (a ring fills meanwhile), opens a panel
// to save all seven figures' progress as one file and to load such a file
// (progress_backup.js). A tap, a press let go, moved off or joined by a
// second finger opens nothing. Loading replaces the stored progress
// (storage.js, which comes with the program) and loads the page anew, while
// it still shows the start screen: the game then reads the new progress.
(function () {
  const holdMs = 2000;
  const backup = window.pnProgressBackup;
  const sign = document.getElementById('parents'), panel = document.getElementById('parents-panel');
  const saveButton = document.getElementById('parents-save'), loadButton = document.getElementById('parents-load');
  const chooser = document.getElementById('parents-file'), message = document.getElementById('parents-message');
  const unchanged = ' Es wurde nichts geändert.';
  const refusals = {
    foreign: 'Diese Datei ist kein Spielstand von Pummelnest.' + unchanged,
    damaged: 'Dieser Spielstand ist beschädigt und kann nicht geladen werden.' + unchanged,
    newer: 'Dieser Spielstand stammt von einer neueren Version von Pummelnest und kann hier nicht geladen werden.' + unchanged,
  };

  // The hold: which pointer presses the sign, and the timer that opens the panel.
  let hold = null;
  function letGo() {
    if (!hold) return;
    clearTimeout(hold.timer);
    hold = null;
    sign.classList.remove('holding');
  }
  sign.addEventListener('pointerdown', (e) => {
    if (e.button > 0 || hold || !panel.hidden) return;
    e.preventDefault();
    hold = {pointer: e.pointerId, timer: setTimeout(open, holdMs)};
    sign.classList.add('holding');
  });
  // a second finger anywhere (a child's hand on the screen) lets go too
  document.addEventListener('pointerdown', (e) => hold && e.pointerId !== hold.pointer && letGo(), true);
  window.addEventListener('pointermove', (e) => {
    if (!hold || e.pointerId !== hold.pointer) return;
    const r = sign.getBoundingClientRect();
    if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) letGo();
  });
  for (const type of ['pointerup', 'pointercancel']) window.addEventListener(type, letGo);
  window.addEventListener('blur', letGo);
  document.addEventListener('visibilitychange', letGo);

  let waitForStorage = null;
  function open() {
    letGo();
    panel.hidden = false;
    say('');
    // the storage comes with the program, which may still be loading
    const ready = () => Boolean(window.Module && Module.pnStorage);
    enable(ready());
    if (!ready()) {
      say('Einen Moment bitte …');
      waitForStorage = setInterval(() => {
        if (!ready()) return;
        clearInterval(waitForStorage);
        enable(true);
        say('');
        saveButton.focus();
      }, 200);
    }
    saveButton.focus();
  }

  function close() {
    clearInterval(waitForStorage);
    panel.hidden = true;
  }
  document.getElementById('parents-close').addEventListener('click', close);
  document.addEventListener('keydown', (e) => e.key === 'Escape' && !panel.hidden && close());

  function enable(on) {
    saveButton.disabled = loadButton.disabled = !on;
  }

  function say(text, refused) {
    message.textContent = text;
    message.classList.toggle('refused', Boolean(refused));
  }

  saveButton.addEventListener('click', async () => {
    enable(false);
    try {
      const stored = await Module.pnStorage.files();
      if (!stored) return say('In diesem Browser ist kein Spielstand gespeichert: es gibt nichts zu sichern.', true);
      const files = new Map(backup.names.filter((n) => stored.has(n) && backup.isProgressFile(stored.get(n))).map((n) => [n, stored.get(n)]));
      if (!files.size) return say('Es gibt noch keinen Spielstand zu sichern: noch hat keine Figur gespielt.', true);
      const now = new Date(), name = backup.fileName(now), text = backup.write(files, now);
      if (text.length > backup.largest) return say('Der Spielstand ist zu groß, um ihn zu sichern.', true);
      download(text, name);
      say(`Gesichert als Datei „${name}“ (meist im Ordner „Downloads“).`);
    } catch (e) {
      console.warn('Pummelnest: the progress could not be read for saving:', e);
      say('Der Spielstand konnte nicht gelesen werden. Bitte später noch einmal versuchen.', true);
    } finally {
      enable(true);
    }
  });

  function download(text, name) {
    const url = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  loadButton.addEventListener('click', () => {
    say('');
    chooser.value = '';
    chooser.click();
  });
  chooser.addEventListener('change', () => {
    const file = chooser.files && chooser.files[0];
    if (!file) return;
    if (file.size > backup.largest) return say(refusals.foreign, true);
    enable(false);
    const reader = new FileReader();
    reader.onerror = () => {
      enable(true);
      say('Die Datei konnte nicht gelesen werden.' + unchanged, true);
    };
    reader.onload = () => load(new Uint8Array(reader.result));
    reader.readAsArrayBuffer(file);
  });

  async function load(bytes) {
    let files;
    try {
      files = backup.read(bytes);
    } catch (e) {
      enable(true);
      return say(refusals[e.reason] || refusals.foreign, true);
    }
    try {
      if (!(await Module.pnStorage.replace(files))) {
        enable(true);
        return say('In diesem Browser kann kein Spielstand gespeichert werden.' + unchanged, true);
      }
    } catch (e) {
      console.warn('Pummelnest: the progress could not be replaced:', e);
      enable(true);
      return say('Der Spielstand konnte in diesem Browser nicht gespeichert werden.' + unchanged, true);
    }
    say('Der Spielstand ist geladen. Das Spiel beginnt neu …');
    setTimeout(() => location.reload(), 1000);
  }
})();
