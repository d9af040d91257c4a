// Writes values given as { token, deadline, budget, values: [[form index, element index,
// content, expected name or null], ...] }. Each value goes through the element's native value
// setter, followed by bubbling input and change events, so that pages which keep their own copy of
// a field's value see the change. A drop-down list gets the option the content chooses instead
// (an empty content leaves it alone). The first value that cannot be written ends the run: the
// answer names its position in the list and why.
//
// A value is written only into the document the scan marked with token (an empty token: any
// document) and only into an element that has the expected name, both checked for every value,
// since the page's own event handlers can change or replace the document between two values.
// The run stops before a value once its time is spent (deadline, in milliseconds since the epoch,
// or budget milliseconds after it starts, whichever comes first), so that a run the caller no
// longer waits for does not go on changing the page.
//
// The forms, and the elements of each form written into, are listed once and kept until the
// document changes: reading the live collections anew for each value costs a walk of the whole
// document as soon as a write has touched it.
(function (request) {
    const formsOf = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get;
    const elementsOf = Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'elements').get;
    const rootOf = Object.getOwnPropertyDescriptor(Document.prototype, 'documentElement').get;
    const dispatch = EventTarget.prototype.dispatchEvent;
    const optionsOf = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'options').get;
    const selectIndex =
        Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, 'selectedIndex').set;
    const tokenKey = Symbol.for('morvane.documentToken');
    const token = request.token;
    const values = request.values;
    const end = Math.min(request.deadline, Date.now() + request.budget);
    const setters = new Map();

    function valueSetter(element) {
        const start = Object.getPrototypeOf(element);
        if (setters.has(start))
            return setters.get(start);
        let setter = null;
        for (let proto = start; proto; proto = Object.getPrototypeOf(proto)) {
            const descriptor = Object.getOwnPropertyDescriptor(proto, 'value');
            if (descriptor) {
                setter = descriptor.set || null;
                break;
            }
        }
        setters.set(start, setter);
        return setter;
    }

    // The option of a drop-down list that content chooses, letter case and surrounding blanks
    // ignored: the first whose value or text equals it, else the first whose text contains it;
    // -1 when none does.
    function optionFor(select, content) {
        const wanted = fold(content);
        const options = optionsOf.call(select);
        const count = options.length;
        const texts = new Array(count);
        for (let i = 0; i < count; ++i) {
            const option = options[i];
            texts[i] = fold(option.text);
            if (texts[i] === wanted || fold(option.value) === wanted)
                return i;
        }
        for (let i = 0; i < count; ++i) {
            if (texts[i].includes(wanted))
                return i;
        }
        return -1;
    }

    // The answer: the position of the value that failed (-1: none), why, the engine's message
    // and the name found at the place (both empty when they do not apply).
    function failure(index, kind, message = '', name = '') {
        return { failed: index, kind: kind, message: message, name: name };
    }

    function fold(text) {
        return String(text).trim().toLowerCase();
    }

    function sameDocument() {
        if (!token)
            return true;
        const root = rootOf.call(document);
        return document[tokenKey] === token && !!root && root[tokenKey] === token;
    }

    function listOf(collection) {
        const count = collection.length;
        const list = new Array(count);
        for (let i = 0; i < count; ++i)
            list[i] = collection[i];
        return list;
    }

    function nameOf(element) {
        const name = element.name;
        return name === undefined || name === null ? '' : String(name);
    }

    // Changes that can move forms or form elements: nodes added or removed anywhere, and the
    // attributes that tie a control to a form or make it leave the form's element list.
    const observer = new MutationObserver(() => {});
    observer.observe(document, { childList: true, subtree: true, attributes: true,
                                 attributeFilter: ['form', 'id', 'type'] });
    let forms = null;
    const elementsOfForm = new Map();
    try {
        for (let i = 0; i < values.length; ++i) {
            if (Date.now() >= end)
                return failure(i, 'time');
            if (observer.takeRecords().length > 0) {
                forms = null;
                elementsOfForm.clear();
            }
            if (!sameDocument())
                return failure(i, 'document');
            const [f, e, content, expectedName] = values[i];
            try {
                if (!forms)
                    forms = listOf(formsOf.call(document));
                if (f < 0 || f >= forms.length)
                    return failure(i, 'form');
                let elements = elementsOfForm.get(f);
                if (!elements) {
                    elements = listOf(elementsOf.call(forms[f]));
                    elementsOfForm.set(f, elements);
                }
                if (e < 0 || e >= elements.length)
                    return failure(i, 'element');
                const element = elements[e];
                if (expectedName !== null) {
                    const name = nameOf(element);
                    if (name !== expectedName)
                        return failure(i, 'field', '', name);
                }
                if (element instanceof HTMLSelectElement) {
                    // An empty (or blank) content leaves the list as it is.
                    if (fold(content) === '')
                        continue;
                    const option = optionFor(element, content);
                    if (option < 0)
                        return failure(i, 'option');
                    selectIndex.call(element, option);
                } else {
                    const setter = valueSetter(element);
                    if (setter)
                        setter.call(element, content);
                    else
                        element.value = content;
                }
                dispatch.call(element, new Event('input', { bubbles: true }));
                dispatch.call(element, new Event('change', { bubbles: true }));
            } catch (error) {
                return failure(i, 'engine',
                               String(error && error.message ? error.message : error));
            }
        }
        return failure(-1, '');
    } finally {
        observer.disconnect();
    }
})
