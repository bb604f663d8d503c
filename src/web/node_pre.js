// The node tools read their .wasm file from disk; node's own fetch() cannot read a path, so the
// runtime must not find it.
var fetch = undefined;
