// The document's ready state as a number: loading 1, interactive 3, complete 4.
(function () {
    const state = Object.getOwnPropertyDescriptor(Document.prototype, 'readyState').get.call(document);
    return state === 'complete' ? 4 : state === 'interactive' ? 3 : state === 'loading' ? 1 : 0;
})
