// Submits one form as its own submit button would (its submit handlers and validation run).
// The methods come from the prototype, so a control named "submit" cannot hide them.
(function (index) {
    const forms = Object.getOwnPropertyDescriptor(Document.prototype, 'forms').get.call(document);
    if (!Number.isInteger(index) || index < 0 || index >= forms.length)
        return false;
    const form = forms[index];
    const requestSubmit = HTMLFormElement.prototype.requestSubmit;
    if (typeof requestSubmit === 'function')
        requestSubmit.call(form);
    else
        HTMLFormElement.prototype.submit.call(form);
    return true;
})
