.pragma library
// A row's title names the controls beside it that have no name of their own, as a form's label
// names its field. Controls show that they take a name by a `label` property.

function unnamedControls(item) {
    const found = [];
    for (let i = 0; i < item.children.length; ++i) {
        const child = item.children[i];
        if (typeof child.label === "string") {
            if (child.label.length === 0)
                found.push(child);
        } else {
            found.push(...unnamedControls(child));
        }
    }
    return found;
}
