// The player page: one Ruffle player that the program drives over the web channel.
"use strict";

(function () {
    const ownProtocol = location.protocol;

    // A movie names a file of this computer by its path, which Ruffle makes a "file:" address
    // when the path has that prefix. The player's scheme serves every file of the content
    // installation at its absolute path, so such an address is read there (and refused there
    // when the file lies outside).
    function ownAddress(address) {
        if (address.protocol !== "file:" || address.host !== "")
            return address;
        return new URL(address.pathname, location.origin);
    }

    // The web engine refuses fetch() of the player's own scheme, which Ruffle uses for its
    // code and for the movie. The same files come through XMLHttpRequest; the answer keeps
    // its address so that Ruffle resolves relative loads and reads the movie's URL query.
    const nativeFetch = window.fetch.bind(window);
    window.fetch = function (resource, options) {
        const address = ownAddress(new URL(resource instanceof Request ? resource.url : String(resource), document.baseURI));
        const method = (options && options.method) || (resource instanceof Request ? resource.method : "GET");
        if (address.protocol !== ownProtocol)
            return nativeFetch(resource, options);
        if (method.toUpperCase() !== "GET")
            return Promise.reject(new TypeError("Only files can be read here"));
        return new Promise(function (resolve, reject) {
            const request = new XMLHttpRequest();
            request.open("GET", address.href);
            request.responseType = "arraybuffer";
            request.onload = function () {
                const type = request.getResponseHeader("Content-Type") || "application/octet-stream";
                const response = new Response(request.response, { status: 200, headers: { "Content-Type": type } });
                Object.defineProperty(response, "url", { value: address.href });
                resolve(response);
            };
            request.onerror = function () { reject(new TypeError("Could not read " + address.href)); };
            request.send();
        });
    };

    // Ruffle draws in animation frames and leaves the frame it has asked for pending when its
    // player is removed; that frame would then call into the removed player, an error on the
    // console. The frames pending are kept, and cancelled when a player goes.
    const pendingFrames = new Set();
    const nativeRequestFrame = window.requestAnimationFrame.bind(window);
    const nativeCancelFrame = window.cancelAnimationFrame.bind(window);
    window.requestAnimationFrame = function (callback) {
        const frame = nativeRequestFrame(function (time) {
            pendingFrames.delete(frame);
            callback(time);
        });
        pendingFrames.add(frame);
        return frame;
    };
    window.cancelAnimationFrame = function (frame) {
        pendingFrames.delete(frame);
        nativeCancelFrame(frame);
    };

    let bridge = null;
    let player = null;

    function removePlayer() {
        player.remove();
        player = null;
        pendingFrames.forEach(nativeCancelFrame);
        pendingFrames.clear();
    }

    // Ruffle makes every ExternalInterface.call of the movie into a function from the text
    // "return (<name>)(...arguments);" and runs it. Here no text is ever compiled: that
    // exact form becomes a call that hands the name and the arguments to the program, so a
    // call of any name reaches it; any other code from text is refused. As from the Flash
    // control when the program sets no return value, the movie gets null back. A call without
    // a function name (Ruffle names it "undefined" or "null", which no function can be) makes
    // no call at all.
    const NativeFunction = window.Function;
    const externalCall = /^return \(([\s\S]*)\)\(\.\.\.arguments\);$/;
    const noName = ["", "undefined", "null"];
    const GuardedFunction = function () {
        const match = arguments.length === 1 ? externalCall.exec(String(arguments[0])) : null;
        if (!match)
            throw new EvalError("Code from text is not run on this page");
        const name = match[1];
        return function () {
            if (bridge && !noName.includes(name.trim()))
                bridge.externalCall(name, Array.prototype.slice.call(arguments));
            return null;
        };
    };
    GuardedFunction.prototype = NativeFunction.prototype;
    window.Function = GuardedFunction;

    window.RufflePlayer = window.RufflePlayer || {};
    window.RufflePlayer.config = {
        publicPath: "ruffle/",
        polyfills: false,
        autoplay: "on",
        unmuteOverlay: "hidden",
        splashScreen: false,
        contextMenu: "off",
        menu: false,
        letterbox: "off",
        warnOnUnsupportedContent: false,
        showSwfDownload: false,
        openUrlMode: "deny",
        allowScriptAccess: true,
        preferredRenderer: "canvas",
        logLevel: "error",
    };

    function setBackground(background) {
        document.body.style.background = background || "transparent";
    }

    // Calls to the movie that came before it registered their callback wait for it, in order,
    // until the movie has run for a moment after loading; then a call that no callback answers
    // has no effect.
    const registrationTime = 1000;
    let waiting = [];
    let deadline = Infinity;

    function registered(name) {
        return player !== null && Object.prototype.hasOwnProperty.call(player, name);
    }

    function invoke(name, args) {
        try {
            player.ruffle().callExternalInterface(name, ...args);
        } catch (error) {
            // A callback that fails has no effect either.
        }
    }

    function deliverWaiting() {
        while (waiting.length && (registered(waiting[0].name) || performance.now() > deadline)) {
            const call = waiting.shift();
            if (registered(call.name))
                invoke(call.name, call.args);
        }
        if (waiting.length)
            requestAnimationFrame(deliverWaiting);
    }

    function callMovie(name, args) {
        if (!player)
            return;
        if (!waiting.length && registered(name)) {
            invoke(name, args);
            return;
        }
        waiting.push({ name: name, args: args });
        if (waiting.length === 1)
            requestAnimationFrame(deliverWaiting);
    }

    // The program learns once the movie has loaded, or could not be, or has had a few seconds:
    // until then it makes no spare page that would compete with the movie's start.
    const startTime = 3000;

    function loadMovie(url, parameters, background) {
        if (player)
            removePlayer();
        waiting = [];
        deadline = Infinity;
        setBackground(background);
        if (!url) {
            bridge.started();
            return;
        }
        let told = false;
        const started = function () {
            if (!told) {
                told = true;
                bridge.started();
            }
        };
        setTimeout(started, startTime);
        const shown = window.RufflePlayer.newest().createPlayer();
        player = shown;
        // Shown only once the movie has been read: a file that cannot be read or is no movie
        // leaves an empty area, not the player's error screen.
        shown.style.visibility = "hidden";
        shown.addEventListener("loadedmetadata", function () { shown.style.visibility = "visible"; });
        shown.addEventListener("loadeddata", function () {
            deadline = performance.now() + registrationTime;
            started();
        });
        document.body.appendChild(shown);
        // Relative loads of the movie start from its own folder, as for a movie opened as a file.
        const options = { url: url, base: new URL(".", url).href, parameters: parameters, allowScriptAccess: true };
        if (background)
            options.backgroundColor = background;
        shown.ruffle().load(options).catch(started);
    }

    // A page made ahead of its movie runs the player once on an empty movie (one blank frame),
    // so that the player's code is read, compiled and set up before the movie is given.
    const emptyMovie = [0x46, 0x57, 0x53, 10, 17, 0, 0, 0, 0, 0, 24, 1, 0, 0x40, 0, 0, 0];

    function warmUp() {
        if (player) {
            bridge.warm();
            return;
        }
        const warming = window.RufflePlayer.newest().createPlayer();
        player = warming;
        warming.style.visibility = "hidden";
        document.body.appendChild(warming);
        warming.ruffle().load({ data: new Uint8Array(emptyMovie) }).catch(function () { }).then(function () {
            bridge.warm();
        });
    }

    window.addEventListener("DOMContentLoaded", function () {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.flash;
            bridge.loadMovie.connect(loadMovie);
            bridge.backgroundChanged.connect(setBackground);
            bridge.callMovie.connect(callMovie);
            bridge.warmUp.connect(warmUp);
            bridge.ready();
        });
    });
})();
