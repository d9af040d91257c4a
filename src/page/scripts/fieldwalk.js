// What the scan, the fill and the submit share: the fillable types, the document tokens, the
// memory of the elements a scan listed, the walk over the fields that lie outside the forms of
// the page's own document, and whose value a field holds. Made available to those scripts as
// FieldWalk.
//
// What the program wrote is remembered too: each run of a script that writes is one fill, kept
// with what every field it wrote held before, so that the last fill of the document can be undone
// (undoLastFill); and a filled field is tinted, as browsers mark what they filled themselves,
// until the person changes it (typing.js calls the field's untint) or the fill is undone.
//
// The fields outside the forms are, in document order: those of the page's own document that
// belong to no form, and every fillable field inside an open shadow root (nested ones too) or
// inside a frame whose document this page may read (nested ones too, srcdoc and about:blank
// frames included). A shadow root's fields come right after its host, before the host's own
// children; a frame's fields at the frame's place. Frames of another site cannot be read: they
// are counted.
//
// Named controls can shadow properties of documents and forms ("forms", "elements",
// "getElementById"), so the native getters and methods are called directly.
(function () {
    const descriptor = (proto, name) => Object.getOwnPropertyDescriptor(proto, name);
    const formsOf = descriptor(Document.prototype, 'forms').get;
    const elementsOf = descriptor(HTMLFormElement.prototype, 'elements').get;
    const rootOf = descriptor(Document.prototype, 'documentElement').get;
    const defaultViewOf = descriptor(Document.prototype, 'defaultView').get;
    const shadowRootOf = descriptor(Element.prototype, 'shadowRoot').get;
    const localNameOf = descriptor(Element.prototype, 'localName').get;
    const iframeDocument = descriptor(HTMLIFrameElement.prototype, 'contentDocument').get;
    const iframeWindow = descriptor(HTMLIFrameElement.prototype, 'contentWindow').get;
    const frameDocument = descriptor(HTMLFrameElement.prototype, 'contentDocument').get;
    const frameWindow = descriptor(HTMLFrameElement.prototype, 'contentWindow').get;
    const isConnectedOf = descriptor(Node.prototype, 'isConnected').get;
    const styleOf = descriptor(HTMLElement.prototype, 'style').get;
    const optionsOf = descriptor(HTMLSelectElement.prototype, 'options').get;
    const selectedIndexOf = descriptor(HTMLSelectElement.prototype, 'selectedIndex');
    const inputValue = descriptor(HTMLInputElement.prototype, 'value');
    const textAreaValue = descriptor(HTMLTextAreaElement.prototype, 'value');
    const dispatch = EventTarget.prototype.dispatchEvent;
    const allOf = Document.prototype.getElementsByTagName;
    const allInFragment = DocumentFragment.prototype.querySelectorAll;
    const formOwner = new Map([
        ['input', descriptor(HTMLInputElement.prototype, 'form').get],
        ['textarea', descriptor(HTMLTextAreaElement.prototype, 'form').get],
        ['select', descriptor(HTMLSelectElement.prototype, 'form').get],
    ]);
    // The elements that can hold a shadow root: custom elements (a hyphen in the name) and these.
    const shadowHosts = new Set(['article', 'aside', 'blockquote', 'body', 'div', 'footer', 'h1',
                                 'h2', 'h3', 'h4', 'h5', 'h6', 'header', 'main', 'nav', 'p',
                                 'section', 'span']);
    const fillableTypes = new Set(['text', 'password', 'textarea', 'email', 'tel', 'url',
                                   'search', 'number', 'date', 'select-one']);
    // Symbols: no element of the page can be named after them, and the page's own scripts, in
    // another world, never see them.
    const tokenKey = Symbol.for('morvane.documentToken');
    const memoryKey = Symbol.for('morvane.scanMemory');
    // Kept on a field: true once the person's own input changed it (typing.js watches it from
    // the document's creation), false again once the program wrote into it; and what the
    // program's last write left in it.
    const typedKey = Symbol.for('morvane.typedByPerson');
    const writtenKey = Symbol.for('morvane.writtenByProgram');
    // Kept on the window: the fills of its document (fillsKey), the last one last; kept on a
    // tinted field: the function that takes its tint away (tintKey).
    const fillsKey = Symbol.for('morvane.fills');
    const tintKey = Symbol.for('morvane.tint');
    const keptFills = 20;
    // The tint of a filled field, the light blue of the browsers' own.
    const tintColour = 'rgb(232, 240, 254)';
    // The fill of this run, made at its first write: each field written, with what it held before.
    let thisFill = null;

    // The token of doc, made when it has none (create) or when its root is not the one marked
    // (a document written anew keeps the document object but not its root).
    function tokenOf(doc, create) {
        const root = rootOf.call(doc);
        let token = doc[tokenKey];
        const valid = typeof token === 'string' && !!root && root[tokenKey] === token;
        if (valid || !create)
            return valid ? token : '';
        const words = crypto.getRandomValues(new Uint32Array(4));
        token = Array.from(words, word => word.toString(16).padStart(8, '0')).join('');
        doc[tokenKey] = token;
        if (root)
            root[tokenKey] = token;
        return token;
    }

    function isFillable(element) {
        return fillableTypes.has(element.type);
    }

    // The form of the page's own document that element belongs to; null when none.
    function formOf(element) {
        const read = formOwner.get(localNameOf.call(element));
        return read ? read.call(element) : null;
    }

    // The fields outside the forms of topDocument in scan order, the frames that could not be read,
    // and every document and shadow root walked (watch, when given, is told of each).
    function outsideFields(topDocument, watch) {
        const fields = [];
        let unreadableFrames = 0;
        function walk(root, isTop) {
            if (watch)
                watch(root);
            const all = root.nodeType === Node.DOCUMENT_NODE ? allOf.call(root, '*')
                                                             : allInFragment.call(root, '*');
            const count = all.length;
            for (let i = 0; i < count; ++i) {
                const element = all[i];
                const tag = localNameOf.call(element);
                if (tag === 'input' || tag === 'textarea' || tag === 'select') {
                    if (isFillable(element) && (!isTop || formOf(element) === null))
                        fields.push(element);
                } else if (tag === 'iframe' || tag === 'frame') {
                    const iframe = tag === 'iframe';
                    let doc = null;
                    try {
                        doc = (iframe ? iframeDocument : frameDocument).call(element);
                    } catch (ignored) {
                        doc = null;
                    }
                    if (doc)
                        walk(doc, false);
                    else if ((iframe ? iframeWindow : frameWindow).call(element))
                        ++unreadableFrames;
                } else if (shadowHosts.has(tag) || tag.includes('-')) {
                    const shadow = shadowRootOf.call(element);
                    if (shadow)
                        walk(shadow, false);
                }
            }
        }
        walk(topDocument, true);
        return { fields: fields, unreadableFrames: unreadableFrames };
    }

    // What the last scan of the page listed: the elements by their scan numbers, for the
    // document with that token; null when there is none.
    function memory(token) {
        const kept = window[memoryKey];
        return kept && kept.token === token ? kept : null;
    }

    function remember(token, elements) {
        window[memoryKey] = { token: token, elements: elements };
    }

    // Whether the field holds a value of the person's: one the person's input changed since the
    // program last wrote into it (unless it is empty), else any value other than the program's
    // last write when it differs from the page's own (differsFromPage: the value is not the
    // default value, or the choice of a drop-down list not the page's). current is the value, or
    // for a drop-down list the index of the chosen option. A page that keeps the value attribute
    // equal to the value (as React does) thus keeps what the person typed, and what the program
    // wrote stays the program's to replace.
    function heldByPerson(element, current, differsFromPage) {
        if (element[typedKey] === true && current !== '')
            return true;
        if (Object.prototype.hasOwnProperty.call(element, writtenKey) &&
            element[writtenKey] === current)
            return false;
        return differsFromPage;
    }

    const hasOwn = (object, key) => Object.prototype.hasOwnProperty.call(object, key);

    // Tints the field with a background colour of its inline style, which moves nothing on the
    // page; the inline colour it had comes back when the tint goes (unless the page has set
    // another since).
    function tint(element) {
        if (typeof element[tintKey] === 'function')
            return;
        const style = styleOf.call(element);
        const hadStyle = element.hasAttribute('style');
        const value = style.getPropertyValue('background-color');
        const priority = style.getPropertyPriority('background-color');
        style.setProperty('background-color', tintColour, 'important');
        const mine = style.getPropertyValue('background-color');
        element[tintKey] = () => {
            delete element[tintKey];
            if (style.getPropertyValue('background-color') !== mine ||
                style.getPropertyPriority('background-color') !== 'important')
                return;
            if (value)
                style.setProperty('background-color', value, priority);
            else
                style.removeProperty('background-color');
            if (!hadStyle && style.length === 0)
                element.removeAttribute('style');
        };
    }

    function untint(element) {
        const untintField = element[tintKey];
        if (typeof untintField === 'function')
            untintField();
    }

    // What the field holds: its value, or for a drop-down list the index of the chosen option.
    function currentOf(element) {
        return localNameOf.call(element) === 'select' ? selectedIndexOf.get.call(element)
                                                      : String(element.value);
    }

    // Notes that the program wrote into the field, which held before and now holds current (a
    // value, or for a drop-down list the index of its option), and tints it.
    function noteWritten(element, current, before) {
        if (!thisFill) {
            const token = tokenOf(document, false);
            let kept = window[fillsKey];
            if (!kept || kept.token !== token) {
                kept = { token: token, fills: [] };
                window[fillsKey] = kept;
            }
            thisFill = new Map();
            kept.fills.push(thisFill);
            if (kept.fills.length > keptFills)
                kept.fills.shift();
        }
        // A field written twice in one fill goes back to what it held before the first write.
        if (!thisFill.has(element))
            thisFill.set(element, {
                before: before,
                marked: hasOwn(element, writtenKey),
                written: element[writtenKey],
                typed: element[typedKey],
                tinted: typeof element[tintKey] === 'function',
            });
        thisFill.get(element).after = current;
        element[writtenKey] = current;
        element[typedKey] = false;
        tint(element);
    }

    // Puts back what the fields of the document's last fill held before it, into every field
    // still in the document that holds what the fill left there, with input and change events,
    // and the marks the field had then; a field the person (or the page) changed since stays as
    // it is. The fill before it is the next to undo. undone: whether there was a fill to undo.
    function undoLastFill() {
        const kept = window[fillsKey];
        if (!kept || kept.token !== tokenOf(document, false) || kept.fills.length === 0)
            return { undone: false, restored: 0, changedSince: 0 };
        const fill = kept.fills.pop();
        const init = { bubbles: true, composed: true };
        let restored = 0;
        let changedSince = 0;
        for (const [element, entry] of Array.from(fill).reverse()) {
            if (!isConnectedOf.call(element))
                continue;
            if (currentOf(element) !== entry.after) {
                ++changedSince;
                continue;
            }
            const tag = localNameOf.call(element);
            if (tag === 'select') {
                const count = optionsOf.call(element).length;
                selectedIndexOf.set.call(element, entry.before < count ? entry.before : -1);
            } else {
                (tag === 'textarea' ? textAreaValue : inputValue).set.call(element, entry.before);
            }
            dispatch.call(element, new Event('input', init));
            dispatch.call(element, new Event('change', init));
            if (entry.marked)
                element[writtenKey] = entry.written;
            else
                delete element[writtenKey];
            if (entry.typed === undefined)
                delete element[typedKey];
            else
                element[typedKey] = entry.typed;
            if (!entry.tinted)
                untint(element);
            ++restored;
        }
        return { undone: true, restored: restored, changedSince: changedSince };
    }

    return {
        formsOf: formsOf,
        elementsOf: elementsOf,
        rootOf: rootOf,
        localNameOf: localNameOf,
        shadowRootOf: shadowRootOf,
        shadowHosts: shadowHosts,
        fillableTypes: fillableTypes,
        tokenOf: tokenOf,
        isFillable: isFillable,
        formOf: formOf,
        outsideFields: outsideFields,
        memory: memory,
        remember: remember,
        heldByPerson: heldByPerson,
        noteWritten: noteWritten,
        undoLastFill: undoLastFill,
    };
})
