// The document's ready state: loading, interactive, complete (uninitialized for any other).
(function () {
    const state = Object.getOwnPropertyDescriptor(Document.prototype, 'readyState').get.call(document);
    const known = state === 'complete' || state === 'interactive' || state === 'loading';
    return { state: known ? state : 'uninitialized' };
})
