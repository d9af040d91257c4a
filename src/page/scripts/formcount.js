// Number of FORM elements of the page's own document (HTML form elements, whatever the letter
// case of their tag, in HTML and XHTML documents alike).
(function () {
    const html = 'http://www.w3.org/1999/xhtml';
    return { count: Document.prototype.getElementsByTagNameNS.call(document, html, 'form').length };
})
