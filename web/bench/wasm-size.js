// Where the program's bytes are: the code of a salvo.wasm linked with --profiling-funcs (the
// same code as the page's, with function names kept), per source folder, with the largest
// functions. A function counts for the library that defines it (llvm-nm over the build's
// libraries and the executable's objects; a folder is a library); a template instantiated in
// several counts for the lowest folder of the layering, the C++ library's own for "libc++",
// and what no library defines (the C library, the allocator, the toolchain's runtime) for
// "libc and runtime". Inlined code counts where it was inlined.
//
//   node web/bench/wasm-size.js <salvo.wasm with names> <web build folder> [largest N]
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const LAYERS = ['engine', 'framework', 'game', 'app'];

function leb(bytes, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const b = bytes[at++];
    value += (b & 0x7f) * 2 ** shift;
    shift += 7;
    if (!(b & 0x80)) return [value, at];
  }
}

// The sizes of the function bodies, by function index, and their names; section sizes too.
function readWasm(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let importedFunctions = 0;
  const bodies = [];
  const names = new Map();
  const sections = {};
  while (at < bytes.length) {
    const id = bytes[at++];
    let size;
    [size, at] = leb(bytes, at);
    const end = at + size;
    if (id === 2) importedFunctions = countImportedFunctions(bytes, at);
    if (id === 10) {
      let [count, p] = leb(bytes, at);
      for (let i = 0; i < count; ++i) {
        let length;
        [length, p] = leb(bytes, p);
        bodies.push(length);
        p += length;
      }
    }
    let label = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element', 'code', 'data', 'data count'][id] || `section ${id}`;
    if (id === 0) {
      let [length, p] = leb(bytes, at);
      const name = bytes.subarray(p, p + length).toString('utf8');
      label = `custom "${name}"`;
      if (name === 'name') readNames(bytes, p + length, end, names);
    }
    sections[label] = (sections[label] || 0) + size;
    at = end;
  }
  return { total: bytes.length, sections, functions: bodies.map((size, i) => ({ size, name: names.get(i + importedFunctions) || `function ${i}` })) };
}

function countImportedFunctions(bytes, at) {
  let [count, p] = leb(bytes, at);
  let functions = 0;
  const skipLimits = () => {
    const flags = bytes[p++];
    [, p] = leb(bytes, p);
    if (flags & 1) [, p] = leb(bytes, p);
  };
  for (let i = 0; i < count; ++i) {
    for (let s = 0; s < 2; ++s) {
      let length;
      [length, p] = leb(bytes, p);
      p += length;
    }
    const kind = bytes[p++];
    if (kind === 0) {
      [, p] = leb(bytes, p);
      ++functions;
    } else if (kind === 1) {
      ++p;
      skipLimits();
    } else if (kind === 2) {
      skipLimits();
    } else {
      p += 2;
    }
  }
  return functions;
}

function readNames(bytes, at, end, names) {
  while (at < end) {
    const kind = bytes[at++];
    let size;
    [size, at] = leb(bytes, at);
    if (kind === 1) {
      let [count, p] = leb(bytes, at);
      for (let i = 0; i < count; ++i) {
        let index, length;
        [index, p] = leb(bytes, p);
        [length, p] = leb(bytes, p);
        names.set(index, bytes.subarray(p, p + length).toString('utf8'));
        p += length;
      }
    }
    at += size;
  }
}

function filesUnder(dir, keep, out = []) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) filesUnder(full, keep, out);
    else if (keep(full)) out.push(full);
  }
  return out;
}

// Folder of a library file: engine/render/gl/libengine_render_gl.a -> engine/render/gl; the
// executable's own objects (app/CMakeFiles/...) -> app.
function folderOf(buildDir, file) {
  const relative = path.relative(buildDir, file).split(path.sep);
  const cut = relative.indexOf('CMakeFiles');
  return (cut >= 0 ? relative.slice(0, cut) : relative.slice(0, -1)).join('/');
}

// Each defined name -> { strong: folders, weak: folders }.
function definitions(buildDir, nm) {
  const byName = new Map();
  const files = filesUnder(buildDir, (f) => f.endsWith('.a') || /app\/CMakeFiles\/salvo\.dir\/.*\.o$/.test(f));
  for (const file of files) {
    const folder = folderOf(buildDir, file);
    if (!LAYERS.includes(folder.split('/')[0])) continue;
    const text = execFileSync(nm, ['-C', '--defined-only', file], { encoding: 'utf8', maxBuffer: 1 << 28, stdio: ['ignore', 'pipe', 'ignore'] });
    for (const line of text.split('\n')) {
      const m = /^\S+ ([A-Za-z]) (.+)$/.exec(line);
      if (!m) continue;
      const entry = byName.get(m[2]) || { strong: new Set(), weak: new Set() };
      (m[1] === 'W' || m[1] === 'w' || m[1] === 'V' || m[1] === 'v' ? entry.weak : entry.strong).add(folder);
      byName.set(m[2], entry);
    }
  }
  return byName;
}

function lowest(folders) {
  return [...folders].sort((a, b) => LAYERS.indexOf(a.split('/')[0]) - LAYERS.indexOf(b.split('/')[0]) || a.localeCompare(b))[0];
}

function folderOfFunction(name, defined) {
  const plain = name.replace(/( \(\.[^)]*\))+$/, '');
  const entry = defined.get(plain);
  if (entry && entry.strong.size > 0) return lowest(entry.strong);
  // A function of the C++ library itself (after at most a few words of return type).
  if (/^(?:[\w:*&]+ ){0,3}std::/.test(plain)) return 'libc++';
  if (entry && entry.weak.size > 0) return lowest(entry.weak);
  if (/std::__2::/.test(plain)) return 'libc++';
  return 'libc and runtime';
}

function main() {
  const [wasmFile, buildDir, largest = '15'] = process.argv.slice(2);
  if (!wasmFile || !buildDir || !fs.existsSync(wasmFile)) {
    console.error('usage: node web/bench/wasm-size.js <salvo.wasm linked with --profiling-funcs> <web build folder> [largest N]');
    process.exit(64);
  }
  const nm = process.env.LLVM_NM || 'llvm-nm';
  const wasm = readWasm(wasmFile);
  const defined = definitions(path.resolve(buildDir), nm);
  const perFolder = new Map();
  let code = 0;
  for (const f of wasm.functions) {
    f.folder = folderOfFunction(f.name, defined);
    perFolder.set(f.folder, (perFolder.get(f.folder) || 0) + f.size);
    code += f.size;
  }
  const top = new Map();
  for (const [folder, size] of perFolder) {
    const key = folder.split('/')[0];
    top.set(key, (top.get(key) || 0) + size);
  }
  const pct = (n) => `${((100 * n) / code).toFixed(1).padStart(5)}%`;
  const kb = (n) => `${(n / 1000).toFixed(1).padStart(7)} KB`;
  console.log(`salvo.wasm code by source folder (${wasm.functions.length} functions, ${kb(code).trim()} of code; inlined code counts where it was inlined):`);
  for (const [key, size] of [...top].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${key.padEnd(24)} ${kb(size)} ${pct(size)}`);
    const inner = [...perFolder].filter(([folder]) => folder.split('/')[0] === key && folder !== key);
    for (const [folder, s] of inner.sort((a, b) => b[1] - a[1])) console.log(`    ${folder.padEnd(22)} ${kb(s)} ${pct(s)}`);
  }
  const other = Object.entries(wasm.sections).filter(([label]) => label !== 'code' && !label.startsWith('custom'));
  console.log(`  other sections: ${other.map(([label, size]) => `${label} ${(size / 1000).toFixed(1)} KB`).join(', ')}`);
  console.log(`largest functions:`);
  for (const f of [...wasm.functions].sort((a, b) => b.size - a.size).slice(0, Number(largest))) {
    console.log(`  ${kb(f.size)}  ${f.folder.padEnd(20)} ${f.name.length > 110 ? f.name.slice(0, 107) + '...' : f.name}`);
  }
}

main();
