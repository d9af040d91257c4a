// Number of FORM elements of the page's own document.
(function () {
    return Document.prototype.getElementsByTagName.call(document, 'FORM').length;
})
