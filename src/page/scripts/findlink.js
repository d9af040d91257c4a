// Address of the first link, in page order, whose address contains the request's text (letter
// case counting); empty when there is none.
(function (request) {
    const text = request.text;
    const links = Object.getOwnPropertyDescriptor(Document.prototype, 'links').get.call(document);
    for (let i = 0; i < links.length; ++i) {
        const href = links[i].href;
        if (typeof href === 'string' && href.indexOf(text) !== -1)
            return { address: href };
    }
    return { address: '' };
})
