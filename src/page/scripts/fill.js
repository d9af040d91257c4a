// Writes the values of a WriteRequest (contract.json), given in columns: each value goes through
// the element's native value setter, followed by bubbling input and change events, so that pages
// which keep their own copy of a field's value see the change. A drop-down list gets the option
// the fill chose for it (option: its index, and the value and text the scan saw there), and only
// while the option at that index still has that value and text; a list without an option is left
// alone.
//
// A value with a scan number goes only into the element that scan listed under that number
// (FieldWalk.memory), and only while that element is still in its document and its locator still
// names it; a value without one goes into the element its locator (form, element) names now.
// Either must have the expected name. These checks, and that the page shows the document the scan
// marked with token (an empty token: any document), hold for every value, since the page's own
// event handlers can change or replace the document between two values.
//
// Some values are left alone and the run goes on (the answer lists them as skipped): an empty
// content (silently), a content longer than the field takes ('long'), with keep changed a field
// that holds a value of the person's ('typed', FieldWalk.heldByPerson), a list without an option
// ('option') or whose option changed since the scan ('optionChanged'), a content a date box does
// not take as its value ('date'; the box keeps the value it had). Any other failure ends the run:
// the answer names the position of that value and why. What a write leaves in a field is noted as
// the program's (FieldWalk.noteWritten). The run stops before a value once its time is spent
// (deadline, in milliseconds since the epoch, or budget milliseconds after it starts, whichever
// comes first), so that a run the caller no longer waits for does not go on changing the page.
//
// The forms, the elements of each form written into and the fields outside the forms are listed
// once and kept until the document changes: reading them anew for each value costs a walk of the
// whole document as soon as a write has touched it.
(function (request) {
    const descriptor = (proto, name) => Object.getOwnPropertyDescriptor(proto, name);
    const dispatch = EventTarget.prototype.dispatchEvent;
    const optionsOf = descriptor(HTMLSelectElement.prototype, 'options').get;
    const selectedIndexOf = descriptor(HTMLSelectElement.prototype, 'selectedIndex');
    const token = request.token;
    // The values in columns: the value i is the entry i of each.
    const values = request.values;
    const count = values.count;
    const formColumn = values.form;
    const elementColumn = values.element;
    const scanNumberColumn = values.scanNumber;
    const contentColumn = values.content;
    const expectedNameColumn = values.expectedName;
    const optionColumn = values.option;
    const keepChangedColumn = values.keepChanged;
    const end = Math.min(request.deadline, Date.now() + request.budget);
    // The native setters: the page's scripts, in another world, cannot replace them. A field of
    // a frame is an object of that frame's world, where instanceof would not know it.
    const inputValue = descriptor(HTMLInputElement.prototype, 'value').set;
    const textAreaValue = descriptor(HTMLTextAreaElement.prototype, 'value').set;
    const localNameOf = FieldWalk.localNameOf;
    const inputInit = { bubbles: true, composed: true };
    const kept = token ? FieldWalk.memory(token)
                       : FieldWalk.memory(FieldWalk.tokenOf(document, false));

    // Whether the field, a drop-down list when isList, holds a value of the person's.
    function changedByUser(element, isList) {
        if (!isList) {
            const value = String(element.value);
            return FieldWalk.heldByPerson(element, value, value !== String(element.defaultValue));
        }
        const options = optionsOf.call(element);
        let chosenByPage = -1;
        let firstEnabled = -1;
        for (let i = 0; i < options.length; ++i) {
            if (options[i].defaultSelected)
                chosenByPage = i;
            if (firstEnabled < 0 && !options[i].disabled)
                firstEnabled = i;
        }
        const chosen = selectedIndexOf.get.call(element);
        return FieldWalk.heldByPerson(element, chosen,
                                      chosen !== (chosenByPage >= 0 ? chosenByPage : firstEnabled));
    }

    // The answer: the position of the value that ended the run (-1: none), why, the engine's
    // message and the name found at the place (both empty when they do not apply), and the
    // values left alone before it.
    const skipped = [];
    function answer(index, kind, message = '', name = '') {
        return { failed: index, kind: kind, message: message, name: name, skipped: skipped };
    }

    function sameDocument() {
        return !token || FieldWalk.tokenOf(document, false) === token;
    }

    function listOf(collection) {
        const count = collection.length;
        const list = new Array(count);
        for (let i = 0; i < count; ++i)
            list[i] = collection[i];
        return list;
    }

    function nameOf(element) {
        const name = element ? element.name : '';
        return name === undefined || name === null ? '' : String(name);
    }

    // Changes that can move forms or fields: nodes added or removed anywhere (in the document,
    // its shadow roots and frames), and the attributes that tie a control to a form or make it
    // leave the form's element list.
    const observer = new MutationObserver(() => {});
    const watched = { childList: true, subtree: true, attributes: true,
                      attributeFilter: ['form', 'id', 'type'] };
    observer.observe(document, watched);
    let forms = null;
    const elementsOfForm = new Map();
    let outside = null;
    function forget() {
        forms = null;
        elementsOfForm.clear();
        outside = null;
    }

    // The element locator f,e names now, or (a text) the kind of failure when it names nothing.
    function resolve(f, e) {
        if (f === -1) {
            if (!outside)
                outside = FieldWalk.outsideFields(document, root => {
                    if (root !== document)
                        observer.observe(root, watched);
                }).fields;
            return e >= 0 && e < outside.length ? outside[e] : 'element';
        }
        if (!forms)
            forms = listOf(FieldWalk.formsOf.call(document));
        if (f < 0 || f >= forms.length)
            return 'form';
        let elements = elementsOfForm.get(f);
        if (!elements) {
            elements = listOf(FieldWalk.elementsOf.call(forms[f]));
            elementsOfForm.set(f, elements);
        }
        return e >= 0 && e < elements.length ? elements[e] : 'element';
    }

    try {
        for (let i = 0; i < count; ++i) {
            if (Date.now() >= end)
                return answer(i, 'time');
            // The document can only have been written anew when something changed in it.
            if (i === 0 || observer.takeRecords().length > 0) {
                forget();
                if (!sameDocument())
                    return answer(i, 'document');
            }
            const content = contentColumn[i];
            if (content === '')
                continue;
            const scanNumber = scanNumberColumn[i];
            const expectedName = expectedNameColumn[i];
            try {
                const found = resolve(formColumn[i], elementColumn[i]);
                const remembered = kept && scanNumber >= 0 && scanNumber < kept.elements.length
                                       ? kept.elements[scanNumber] : null;
                const element = typeof found === 'string' ? undefined : found;
                if (remembered) {
                    // Never into another element, even one of the same name in its place. The
                    // lists the locator is resolved in hold only elements still in a shown
                    // document, so the remembered element found there is one too.
                    if (element !== remembered)
                        return answer(i, 'field', '', nameOf(element));
                } else if (!element) {
                    return answer(i, found);
                }
                if (expectedName !== null && nameOf(element) !== expectedName)
                    return answer(i, 'field', '', nameOf(element));
                const tag = localNameOf.call(element);
                const isList = tag === 'select';
                if (keepChangedColumn[i] && changedByUser(element, isList)) {
                    skipped.push({ index: i, kind: 'typed' });
                    continue;
                }
                const before = isList ? selectedIndexOf.get.call(element) : String(element.value);
                if (isList) {
                    const option = optionColumn[i];
                    if (option === null) {
                        skipped.push({ index: i, kind: 'option' });
                        continue;
                    }
                    const options = optionsOf.call(element);
                    const there = option.index >= 0 && option.index < options.length
                                      ? options[option.index] : null;
                    if (!there || there.value !== option.value || there.text !== option.text) {
                        skipped.push({ index: i, kind: 'optionChanged' });
                        continue;
                    }
                    selectedIndexOf.set.call(element, option.index);
                } else {
                    const limit = element.maxLength;
                    if (typeof limit === 'number' && limit >= 0 && content.length > limit) {
                        skipped.push({ index: i, kind: 'long' });
                        continue;
                    }
                    (tag === 'textarea' ? textAreaValue : inputValue).call(element, content);
                    // A date box empties itself for what is not a date of the form it takes.
                    if (tag === 'input' && element.type === 'date' &&
                        String(element.value) !== content) {
                        inputValue.call(element, before);
                        skipped.push({ index: i, kind: 'date' });
                        continue;
                    }
                }
                dispatch.call(element, new Event('input', inputInit));
                dispatch.call(element, new Event('change', inputInit));
                // What the page's handlers left in it is the program's write.
                FieldWalk.noteWritten(element,
                                      isList ? selectedIndexOf.get.call(element)
                                             : String(element.value),
                                      before);
            } catch (error) {
                return answer(i, 'engine',
                              String(error && error.message ? error.message : error));
            }
        }
        return answer(-1, '');
    } finally {
        observer.disconnect();
    }
})
