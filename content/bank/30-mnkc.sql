-- Exam catalogue: the heading of the fixed exams, the ten fixed exams and the
-- random exam, each with the description shown beside the list.
-- The texts of list are compared exactly by the exam screen.
INSERT INTO mnkc (id, list, wy) VALUES (1, '一、固定考试',
'<h1>固定考试<small>模拟考试 1 — 模拟考试 10</small></h1>
<p class="lead">十套固定试卷，每套试卷的题目固定不变，适合按专题逐套练习、反复巩固。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>每套试卷的题目固定，重复进入时题目相同</td></tr>
</table>
<h2>如何使用</h2>
<ul>
<li>在左侧列表中选择“模拟考试 1”至“模拟考试 10”中的一套，右侧会显示这套试卷的考查内容。</li>
<li>点击下方的<span class="menu">开始考试</span>进入模拟考场。</li>
<li>交卷后可以选择把做错的题目转入“手把手教学”进行错题练习。</li>
</ul>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (2, '模拟考试 1',
'<h1>模拟考试 1<small>浏览器基础综合卷 · 熟悉考试流程、打好基础</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 1 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>启动与关闭浏览器，地址栏输入网址打开网页</li>
<li>前进、后退、刷新、停止等工具栏按钮的使用</li>
<li>设置浏览器主页，使用空白页</li>
<li>在新窗口中打开链接，全屏浏览</li>
</ul>
<div class="tip"><p>第一次参加模拟考试的同学建议从本卷开始，先熟悉题目窗口的各个按钮。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (3, '模拟考试 2',
'<h1>模拟考试 2<small>浏览器设置专项卷 · Internet 选项里的常考设置</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 2 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>“常规”选项卡：主页、临时文件、历史记录保存天数</li>
<li>“安全”选项卡：安全级别与受信任的站点</li>
<li>“隐私”选项卡：Cookie 处理方式</li>
<li>“高级”选项卡：显示图片、播放动画等选项</li>
</ul>
<div class="tip"><p>设置类题目做完后一定要点<span class="menu">确定</span>或<span class="menu">应用</span>，否则设置不会生效。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (4, '模拟考试 3',
'<h1>模拟考试 3<small>收藏夹与历史记录卷 · 把常用网页管得井井有条</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 3 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>将当前网页添加到收藏夹，修改收藏名称</li>
<li>在收藏夹中新建、重命名、删除文件夹</li>
<li>整理收藏夹：移动收藏项到指定文件夹</li>
<li>按日期或站点查看历史记录，清除历史记录</li>
</ul>
<div class="tip"><p>题目要求的名称、文件夹要一字不差，多一个空格也会判错。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (5, '模拟考试 4',
'<h1>模拟考试 4<small>信息搜索与网页保存卷 · 找得到，也存得下</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 4 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>使用搜索引擎按关键字搜索信息</li>
<li>在当前网页中查找指定文字</li>
<li>将网页按指定格式和文件名保存到指定位置</li>
<li>保存网页中的图片、复制网页文字</li>
</ul>
<div class="tip"><p>保存网页时注意“保存类型”：网页全部、仅 HTML、文本文件的结果各不相同。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (6, '模拟考试 5',
'<h1>模拟考试 5<small>电子邮件收发卷 · 写信、回信、转发一次练熟</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 5 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>新建邮件，填写收件人、抄送、主题和正文</li>
<li>为邮件添加附件</li>
<li>回复、全部回复和转发邮件</li>
<li>接收邮件并阅读、保存附件</li>
</ul>
<div class="tip"><p>多个收件人之间用英文分号隔开，邮件地址中不要夹带空格。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (7, '模拟考试 6',
'<h1>模拟考试 6<small>邮件管理与通讯簿卷 · 邮箱整理与联系人管理</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 6 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>新建邮件文件夹，移动、复制、删除邮件</li>
<li>按发件人、主题对邮件排序和查找</li>
<li>在通讯簿中新建联系人和联系人组</li>
<li>设置邮件签名与邮件规则</li>
</ul>
<div class="tip"><p>通讯簿题目通常要求填写多个字段，做完后逐项核对姓名、电子邮件等内容。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (8, '模拟考试 7',
'<h1>模拟考试 7<small>文件下载与传输卷 · 下载、上传与共享</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 7 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>通过链接下载文件并保存到指定文件夹</li>
<li>使用下载工具新建任务、设置保存位置</li>
<li>登录 FTP 站点，上传与下载文件</li>
<li>在 FTP 站点中新建文件夹、重命名文件</li>
</ul>
<div class="tip"><p>注意题目指定的保存路径，保存到其他文件夹不会得分。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (9, '模拟考试 8',
'<h1>模拟考试 8<small>网络安全与隐私卷 · 安全上网的必备操作</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 8 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>设置浏览器的安全级别与受限站点</li>
<li>清除临时文件、Cookie 与表单数据</li>
<li>设置弹出窗口阻止程序</li>
<li>防范钓鱼网站与可疑附件的常识操作</li>
</ul>
<div class="tip"><p>安全类设置往往在多个选项卡之间切换，做题前先看清要求中提到的全部设置项。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (10, '模拟考试 9',
'<h1>模拟考试 9<small>综合提高卷（一） · 各章混合，检验整体水平</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 9 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>浏览器操作与设置</li>
<li>收藏夹、历史记录与信息搜索</li>
<li>电子邮件的收发与管理</li>
<li>文件下载与网络安全</li>
</ul>
<div class="tip"><p>建议限时完成，做完后对照得分找出薄弱章节，再回到“手把手教学”专项练习。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (11, '模拟考试 10',
'<h1>模拟考试 10<small>综合冲刺卷（二） · 考前最后一练</small></h1>
<p class="lead">本卷为固定试卷，题目与正式考试的题型、难度一致，每次进入题目相同，便于反复练习直到熟练。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>固定试卷：第 10 套</td></tr>
</table>
<h2>本卷考查内容</h2>
<ul>
<li>覆盖全部章节的常考操作</li>
<li>多步骤综合题：设置与保存结合</li>
<li>邮件与通讯簿综合题</li>
<li>网络安全综合题</li>
</ul>
<div class="tip"><p>本卷难度略高于正式考试。考前一周内做两遍，第二遍力争 90 分以上。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
INSERT INTO mnkc (id, list, wy) VALUES (12, '二、随机考试',
'<h1>随机考试<small>每次组卷都不一样</small></h1>
<p class="lead">系统从全部题库中按顺序分段随机抽题组成试卷，最多 40 题，覆盖各个章节，最接近正式考试的感觉。</p>
<table><caption>考试基本信息</caption>
<tr><th>考试时间</th><td>50 分钟，进入考场后开始计时，题目窗口下方显示剩余分钟</td></tr>
<tr><th>题型</th><td>全部为上机操作题，在模拟的软件窗口中完成</td></tr>
<tr><th>计分</th><td>每题 2.5 分，按 40 题计满分 100 分</td></tr>
<tr><th>组卷</th><td>随机抽题：每次进入都重新组卷，最多 40 题</td></tr>
</table>
<h2>适合什么时候做</h2>
<ul>
<li>十套固定试卷都能稳定在 80 分以上之后。</li>
<li>考前一周，每天做一套，保持手感。</li>
<li>想检验自己对全部章节的掌握情况时。</li>
</ul>
<div class="note"><p>随机考试没有固定答案顺序可以“背”，请把每一步操作真正理解。交卷后同样可以进行错题练习。</p></div>
<h2>答题与交卷</h2>
<ol class="steps">
<li>在“进入考场”界面填写座位号和 18 位身份证号，点击<span class="menu">登 录</span>。</li>
<li>试题传输完成后，第一题自动打开。阅读题目窗口中的要求，在模拟的软件窗口中完成操作。</li>
<li>用<span class="menu">上一题</span>、<span class="menu">下一题</span>或<span class="menu">选题</span>切换题目；没把握的题可点<span class="menu">标识本题</span>，做乱了可点<span class="menu">重做本题</span>。</li>
<li>全部完成后点击<span class="menu">结束考试</span>，按提示确认后交卷，系统立即评分。</li>
</ol>
<div class="warn"><p>交卷后不能再回到本场考试。考试时间用完时系统会提示“考试时间到,强制交卷!”并自动评分。</p></div>');
