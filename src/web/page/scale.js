// The client area scaled as a whole to the browser window, keeping its proportions: the fit itself
// is the page's own inline script (index.html), which fits the lobby before its first frame.

export function fitView(view) {
    window.zumoFit(view);
}

export function fitOnResize(currentView) {
    const refit = () => {
        const view = currentView();
        if (view)
            fitView(view);
    };
    window.addEventListener('resize', refit);
    return refit;
}
