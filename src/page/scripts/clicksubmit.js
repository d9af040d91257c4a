// Clicks every element whose tag name and type, upper-cased (a to z only), are "INPUT" and
// "SUBMIT", in page order; answers how many were clicked.
(function () {
    function upper(text) {
        return String(text).replace(/[a-z]/g, c => String.fromCharCode(c.charCodeAt(0) - 32));
    }
    const all = Document.prototype.getElementsByTagName.call(document, '*');
    const count = all.length;
    const click = HTMLElement.prototype.click;
    let clicked = 0;
    for (let i = 0; i < count; ++i) {
        const element = all[i];
        if (!element || upper(element.tagName) !== 'INPUT' || upper(element.type) !== 'SUBMIT')
            continue;
        click.call(element);
        ++clicked;
    }
    return { count: clicked };
})
