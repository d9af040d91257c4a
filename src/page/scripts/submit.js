// Submits one form as its own submit button would (its submit handlers run), unless a field fails
// the form's own checks: then the page shows why beside the field and nothing is sent. A form the
// page marked novalidate checks its fields itself. Answers the outcome "submitted", "invalid" or
// "noform". The methods come from the prototype, so a control named "submit" cannot hide them.
(function (request) {
    const index = request.form;
    const forms = FieldWalk.formsOf.call(document);
    if (index < 0 || index >= forms.length)
        return { outcome: 'noform' };
    const form = forms[index];
    const prototype = HTMLFormElement.prototype;
    const noValidate = Object.getOwnPropertyDescriptor(prototype, 'noValidate').get.call(form);
    if (!noValidate && !prototype.checkValidity.call(form)) {
        prototype.reportValidity.call(form);
        return { outcome: 'invalid' };
    }
    if (typeof prototype.requestSubmit === 'function')
        prototype.requestSubmit.call(form);
    else
        prototype.submit.call(form);
    return { outcome: 'submitted' };
})
