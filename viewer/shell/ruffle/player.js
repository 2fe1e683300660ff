// The player page: one Ruffle player that the program drives over the web channel.
"use strict";

(function () {
    const ownProtocol = location.protocol;

    // The web engine refuses fetch() of the player's own scheme, which Ruffle uses for its
    // code and for the movie. The same files come through XMLHttpRequest; the answer keeps
    // its address so that Ruffle resolves relative loads and reads the movie's URL query.
    const nativeFetch = window.fetch.bind(window);
    window.fetch = function (resource, options) {
        const address = new URL(resource instanceof Request ? resource.url : String(resource), document.baseURI);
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

    let bridge = null;
    let player = null;

    // Ruffle makes every ExternalInterface.call of the movie into a function from the text
    // "return (<name>)(...arguments);" and runs it. Here no text is ever compiled: that
    // exact form becomes a call that hands the name and the arguments to the program, so a
    // call of any name reaches it; any other code from text is refused.
    const NativeFunction = window.Function;
    const externalCall = /^return \(([\s\S]*)\)\(\.\.\.arguments\);$/;
    const GuardedFunction = function () {
        const body = arguments.length ? String(arguments[arguments.length - 1]) : "";
        const match = arguments.length === 1 ? externalCall.exec(body) : null;
        if (!match)
            throw new EvalError("Code from text is not run on this page");
        const name = match[1];
        return function () {
            if (bridge)
                bridge.externalCall(name, Array.prototype.slice.call(arguments));
            return undefined;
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

    function loadMovie(url, parameters, background) {
        if (player) {
            player.remove();
            player = null;
        }
        setBackground(background);
        if (!url)
            return;
        const shown = window.RufflePlayer.newest().createPlayer();
        player = shown;
        document.body.appendChild(shown);
        const options = { url: url, parameters: parameters, allowScriptAccess: true };
        if (background)
            options.backgroundColor = background;
        // A movie that cannot be read or played leaves an empty area.
        shown.addEventListener("error", function () { shown.style.visibility = "hidden"; });
        shown.ruffle().load(options).catch(function () { shown.style.visibility = "hidden"; });
    }

    function callMovie(name, args) {
        if (!player)
            return;
        try {
            player.ruffle().callExternalInterface(name, ...args);
        } catch (error) {
            // A callback that the movie has not registered, or one that fails: no effect.
        }
    }

    window.addEventListener("DOMContentLoaded", function () {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.flash;
            bridge.loadMovie.connect(loadMovie);
            bridge.backgroundChanged.connect(setBackground);
            bridge.callMovie.connect(callMovie);
            bridge.ready();
        });
    });
})();
