import flash.external.ExternalInterface;

// The movie of the Flash player tests: reports its FlashVars at start and echoes every
// message that reaches its send2flash callback.
class TestMovie {
    static function main() {
        var vars = flash.Lib.current.loaderInfo.parameters;
        ExternalInterface.addCallback("send2flash", function(message:String) {
            ExternalInterface.call("echo", message);
        });
        ExternalInterface.call("started", vars.caption, vars.param, vars.user);
    }
}
