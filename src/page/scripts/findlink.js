// Address of the first link, in page order, whose address contains text (letter case
// counting); empty when there is none.
(function (text) {
    const links = Object.getOwnPropertyDescriptor(Document.prototype, 'links').get.call(document);
    for (let i = 0; i < links.length; ++i) {
        const href = links[i].href;
        if (typeof href === 'string' && href.indexOf(text) !== -1)
            return href;
    }
    return '';
})
