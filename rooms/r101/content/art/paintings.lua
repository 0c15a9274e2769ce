-- Pictures that are no clue to anything.
local _ENV = require "kit.room.words"
local paintings = {}

paintings.cottage = svg { size = { 320, 240 }, density = 3, [[
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#8ccbf0"/><stop offset=".8" stop-color="#fdeccf"/>
    </linearGradient><rect width="320" height="240" fill="url(#sky)"/><circle cx="258" cy="58" r="26" fill="#ffe27a"/>
    <path d="M36 66a12 12 0 0 1 6-22a18 18 0 0 1 33-5a14 14 0 0 1 20 9a10 10 0 0 1 0 18z" fill="#fff"/>
    <path d="M0 160Q80 110 170 152T320 136V240H0z" fill="#b4db96"/>
    <path d="M0 196Q110 160 320 196V240H0z" fill="#8cc474"/>
    <path d="M134 190Q120 216 170 240H206Q146 214 152 190z" fill="#f0dcae"/>
    <path d="M98 134H190V192H98z" fill="#fff6e4"/><path d="M166 88H180V120H166z" fill="#a85a42"/>
    <path d="M86 138L144 88L202 138z" fill="#d9614c"/><path d="M132 192V164a11 11 0 0 1 22 0V192z" fill="#3f8f88"/>
    <path d="M106 150H124V168H106zM163 150H181V168H163z" fill="#ffd768" stroke="#a85a42" stroke-width="2"/>
    <path d="M250 150H258V198H250z" fill="#7d4a28"/><circle cx="254" cy="138" r="28" fill="#55a05a"/>]] }

paintings.boat = svg { size = { 120, 150 }, [[<rect width="120" height="150" fill="#ffe3c2"/>
    <circle cx="92" cy="34" r="15" fill="#f6a65a"/><path d="M58 26V100H20zM64 44L96 100H64z" fill="#fff"/>
    <path d="M18 105H102L88 124H32z" fill="#d5524a"/>
    <path d="M0 120Q15 112 30 120T60 120T90 120T120 120V150H0z" fill="#5b9fd0"/>]] }

paintings.cheese = svg { size = { 120, 120 }, [[<rect width="120" height="120" fill="#cfe4f2"/>
    <path d="M16 62L82 30Q104 42 104 62z" fill="#fde488"/><path d="M16 62H104V94H16z" fill="#f8c93c"/>
    <g fill="#d99a1c"><circle cx="40" cy="78" r="7"/><circle cx="68" cy="84" r="5"/>
    <circle cx="86" cy="73" r="7"/></g>]] }

paintings.cat = svg { size = { 160, 120 }, [[<rect width="160" height="120" fill="#d8e8d0"/>
    <path d="M106 112Q140 112 132 78" fill="none" stroke="#e29a4c" stroke-width="9" stroke-linecap="round"/>
    <g fill="#e29a4c"><ellipse cx="80" cy="106" rx="32" ry="36"/><ellipse cx="80" cy="54" rx="29" ry="24"/>
    <path d="M53 46L55 16L75 32zM107 46L105 16L85 32z"/></g><ellipse cx="80" cy="108" rx="15" ry="24" fill="#fff3da"/>
    <path d="M63 52Q68 46 73 52M87 52Q92 46 97 52M73 63Q77 67 80 61Q83 67 87 63M44 58L60 61M116 58L100 61" fill="none"
    stroke="#5a3a26" stroke-width="2.500" stroke-linecap="round"/>]] }

paintings.balloon = svg { size = { 120, 150 }, [[<rect width="120" height="150" fill="#cfe9ec"/>
    <path d="M48 96L53 118M72 96L67 118" stroke="#7d4a28" stroke-width="2"/>
    <path d="M48 98C4 62 26 16 60 16S116 62 72 98z" fill="#ee8a6a"/>
    <path d="M55 98C38 60 46 16 60 16S82 60 65 98z" fill="#fff3da"/><path d="M50 116H70L68 132H52z" fill="#b9793a"/>]] }

return paintings
