// The client area scaled as a whole to the browser window, keeping its proportions; the menu bar
// above it keeps its own size, so that it stays usable on a phone. With room for the design's size
// exactly, the scale is 1 and every caption falls on the desktop's pixels.

export function fitView(view) {
    const frame = view.querySelector('.frame');
    const client = view.querySelector('.client');
    const bar = view.querySelector('.menubar');
    if (!frame || !client)
        return;
    const width = client.offsetWidth;
    const height = client.offsetHeight;
    const room = {
        width: document.documentElement.clientWidth,
        height: document.documentElement.clientHeight - (bar ? bar.offsetHeight : 0),
    };
    let scale = Math.min(room.width / width, room.height / height);
    if (!(scale > 0))
        scale = 1;
    client.style.transform = scale === 1 ? '' : `scale(${scale})`;
    // The frame takes the scaled size, in whole pixels, so that the page below does not blur.
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.floor(height * scale)}px`;
    // Centred across the window, on a whole pixel: a caption half a pixel off is drawn blurred.
    view.style.marginLeft = `${Math.max(0, Math.floor((room.width - Math.floor(width * scale)) / 2))}px`;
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
