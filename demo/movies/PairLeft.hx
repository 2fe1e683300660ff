class PairLeft {
    static function main() {
        flash.Lib.current.addChild(new PairMovie("Север", 0xd8e8ff));
    }
}
