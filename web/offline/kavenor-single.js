// The single file's WebAssembly: the module's .wasm travels inside the page,
// gzipped and in base64, in the element #kavenor-wasm the build writes; the
// module is given those bytes instead of fetching its file, which a page
// opened from disk may not do.
'use strict';

(() => {
  const packed = document.getElementById('kavenor-wasm');
  const make = globalThis.KavenorModule;
  let bytes = null;

  function unpack() {
    const text = packed.textContent;
    packed.remove();
    const gzipped = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const stream = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }

  globalThis.KavenorModule = async (options = {}) => {
    if (!bytes) bytes = unpack();
    return make({ ...options, wasmBinary: await bytes });
  };
})();
