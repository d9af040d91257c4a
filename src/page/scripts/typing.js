// Watches the person's own input from the creation of each document (of every frame) on: a field
// whose value the person's keys, a paste, a drop or a choice in a list changed is marked in this
// script world, which the page's own scripts can neither see nor set (FieldWalk.heldByPerson reads
// the mark). Only events the engine itself reports as the person's count (isTrusted): those a
// page dispatches, and the program's own fills, do not. A field inside a shadow root is the first
// element of the event's path. A change the person made takes away the tint of a filled field
// (FieldWalk keeps the function that does so on the field).
(function () {
    const typedKey = Symbol.for('morvane.typedByPerson');
    const tintKey = Symbol.for('morvane.tint');
    const pathOf = Event.prototype.composedPath;

    function note(event) {
        if (!event.isTrusted)
            return;
        const path = pathOf.call(event);
        const target = path.length > 0 ? path[0] : event.target;
        if (!target || target.nodeType !== Node.ELEMENT_NODE)
            return;
        target[typedKey] = true;
        const untint = target[tintKey];
        if (event.type !== 'beforeinput' && typeof untint === 'function')
            untint();
    }

    // Listened for on the window, while capturing: before any listener of the page.
    for (const type of ['beforeinput', 'input', 'change'])
        window.addEventListener(type, note, true);
})
