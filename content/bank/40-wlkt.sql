-- Online classroom: topics with their lesson text, and the video lessons of
-- each topic (files in Vide1/).
INSERT INTO wlkt (id, list, wy) VALUES (1, '第一课 认识Internet',
'<h1>认识Internet<small>第一课 · 网络从这里开始</small></h1>
<p class="lead">Internet（因特网）是由世界各地成千上万个计算机网络互相连接而成的全球性网络。学会使用它，是今天工作和学习的基本功。</p>
<h2>Internet能做什么</h2>
<div class="cols">
<div class="card"><h4>浏览信息</h4><p>通过浏览器访问网站，阅读新闻、查阅资料、办理业务。</p></div>
<div class="card"><h4>电子邮件</h4><p>几秒钟内把信件和文件送到世界任何地方的收件人手中。</p></div>
<div class="card"><h4>文件传输</h4><p>下载软件和资料，或把自己的文件上传到服务器共享。</p></div>
</div>
<h2>几个必须认识的概念</h2>
<table><caption>常用术语</caption>
<tr><th>术语</th><th>含义</th><th>例子</th></tr>
<tr><td>IP 地址</td><td>网络上每台计算机的数字编号</td><td>202.112.0.36</td></tr>
<tr><td>域名</td><td>便于记忆的网站名称，由 DNS 翻译成 IP 地址</td><td>www.edu.cn</td></tr>
<tr><td>URL</td><td>网页的完整地址，包括协议、域名和路径</td><td>http://www.edu.cn/index.html</td></tr>
<tr><td>HTTP</td><td>浏览器与网站之间传送网页的协议</td><td>地址开头的 http://</td></tr>
</table>
<h2>域名怎么读</h2>
<p>域名从右往左，级别由高到低。以 <code>www.edu.cn</code> 为例：<code>cn</code> 表示中国，<code>edu</code> 表示教育机构，<code>www</code> 是这台服务器提供的网页服务。</p>
<div class="tip"><p>常见的顶级域名：<code>.com</code> 商业机构，<code>.gov</code> 政府部门，<code>.org</code> 非营利组织，<code>.net</code> 网络服务机构。</p></div>
<h2>接入Internet的方式</h2>
<ul>
<li><b>宽带接入</b>：家庭和单位最常用，通过光纤或网线连接。</li>
<li><b>局域网接入</b>：单位内部网络统一连到Internet，计算机只需接入局域网。</li>
<li><b>无线接入</b>：通过无线路由器（Wi-Fi）或移动网络上网。</li>
</ul>');
INSERT INTO wlkt (id, list, wy) VALUES (2, '第二课 浏览器的使用',
'<h1>浏览器的使用<small>第二课 · 打开网页的窗口</small></h1>
<p class="lead">浏览器是访问网页的工具。考试中大部分题目都从浏览器开始，熟练掌握它的界面和基本操作是得分的关键。</p>
<h2>认识浏览器窗口</h2>
<ul>
<li><b>标题栏</b>：显示当前网页的标题。</li>
<li><b>菜单栏</b>：<span class="menu">文件</span>、<span class="menu">编辑</span>、<span class="menu">查看</span>、<span class="menu">收藏</span>、<span class="menu">工具</span>、<span class="menu">帮助</span>。</li>
<li><b>工具栏</b>：后退、前进、停止、刷新、主页、搜索、收藏夹、历史等按钮。</li>
<li><b>地址栏</b>：输入或显示网页地址。</li>
<li><b>状态栏</b>：显示网页的加载进度和链接地址。</li>
</ul>
<h2>打开一个网页</h2>
<ol class="steps">
<li>单击地址栏，选中原有地址。</li>
<li>输入新的网址，例如 <code>http://www.edu.cn</code>。</li>
<li>按 <kbd>Enter</kbd> 键或单击<span class="menu">转到</span>按钮。</li>
</ol>
<h2>常用快捷键</h2>
<table>
<tr><th>操作</th><th>快捷键</th></tr>
<tr><td>后退到上一页</td><td><kbd>Alt</kbd> + <kbd>←</kbd></td></tr>
<tr><td>刷新当前网页</td><td><kbd>F5</kbd></td></tr>
<tr><td>全屏显示</td><td><kbd>F11</kbd></td></tr>
<tr><td>在网页中查找文字</td><td><kbd>Ctrl</kbd> + <kbd>F</kbd></td></tr>
</table>
<h2>设置主页</h2>
<p>主页是打开浏览器时首先显示的网页。依次选择<span class="menu">工具</span> → <span class="menu">Internet 选项</span>，在“常规”选项卡的“主页”框中输入地址，单击<span class="menu">确定</span>。</p>
<div class="warn"><p>考试中设置完 Internet 选项后，必须单击<span class="menu">确定</span>（或<span class="menu">应用</span>），设置才会生效；直接关闭对话框，改动不算数。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (3, '第三课 信息搜索与保存',
'<h1>信息搜索与保存<small>第三课 · 从海量信息中找到答案</small></h1>
<p class="lead">Internet上的信息浩如烟海，搜索引擎能帮我们快速找到需要的内容；找到之后，还要学会把网页、图片和文字保存下来。</p>
<h2>用好关键字</h2>
<ul>
<li>关键字要<b>具体</b>：搜“计算机应用能力考试 报名时间”比搜“考试”准确得多。</li>
<li>多个关键字之间用<b>空格</b>隔开，表示同时包含这些词。</li>
<li>给关键字加上<b>双引号</b>，可以搜索完整的短语。</li>
</ul>
<h2>在当前网页中查找</h2>
<p>网页很长时，按 <kbd>Ctrl</kbd> + <kbd>F</kbd> 打开“查找”对话框，输入要找的文字，单击<span class="menu">查找下一个</span>。</p>
<h2>保存网页</h2>
<ol class="steps">
<li>选择<span class="menu">文件</span> → <span class="menu">另存为</span>。</li>
<li>选择保存位置，输入文件名。</li>
<li>在“保存类型”中选择题目要求的类型。</li>
<li>单击<span class="menu">保存</span>。</li>
</ol>
<table><caption>网页的保存类型</caption>
<tr><th>保存类型</th><th>保存结果</th></tr>
<tr><td>网页，全部</td><td>一个网页文件和一个同名文件夹（存放图片等）</td></tr>
<tr><td>Web 档案，单一文件</td><td>一个 .mht 文件，包含全部内容</td></tr>
<tr><td>网页，仅 HTML</td><td>只保存网页文字和格式，不含图片</td></tr>
<tr><td>文本文件</td><td>只保存文字</td></tr>
</table>
<div class="tip"><p>保存网页中的图片：在图片上单击右键，选择<span class="menu">图片另存为</span>，再按题目要求选择位置和文件名。</p></div>');
INSERT INTO wlkt (id, list, wy) VALUES (4, '第四课 电子邮件',
'<h1>电子邮件<small>第四课 · 写信、收信与管理</small></h1>
<p class="lead">电子邮件（E-mail）是Internet上最常用的通信方式之一。考试中的邮件题目覆盖撰写、发送、接收、回复、转发和通讯簿管理。</p>
<h2>电子邮件地址</h2>
<p>格式为 <code>用户名@邮件服务器域名</code>，例如 <code>zhangsan@example.com</code>。符号 <code>@</code> 读作 “at”。</p>
<h2>撰写一封新邮件</h2>
<ol class="steps">
<li>单击<span class="menu">创建邮件</span>（或<span class="menu">新邮件</span>）按钮。</li>
<li>在“收件人”中填写对方地址；需要同时发给别人时填在“抄送”中。</li>
<li>填写“主题”，在正文区输入内容。</li>
<li>需要附件时单击<span class="menu">附件</span>，选择文件。</li>
<li>单击<span class="menu">发送</span>。</li>
</ol>
<table><caption>回复与转发的区别</caption>
<tr><th>操作</th><th>收件人</th><th>原附件</th></tr>
<tr><td>回复</td><td>自动填为原发件人</td><td>不带</td></tr>
<tr><td>全部回复</td><td>原发件人和原邮件的全部收件人</td><td>不带</td></tr>
<tr><td>转发</td><td>需要自己填写</td><td>一起转发</td></tr>
</table>
<div class="warn"><p>多个收件人之间用分号 <code>;</code> 隔开，顺序不限。地址要在英文（半角）状态下输入，写错一个字母，题目就判为错误。</p></div>
<h2>通讯簿</h2>
<p>把常用联系人保存在通讯簿中，写信时直接选择即可。考试常考：新建联系人、新建联系人组、把联系人加入组。</p>');
INSERT INTO wlkt (id, list, wy) VALUES (5, '第五课 文件下载与网络安全',
'<h1>文件下载与网络安全<small>第五课 · 安心上网</small></h1>
<p class="lead">从网上下载资料非常方便，但也要提防病毒和恶意网站。本课介绍下载文件、使用 FTP 以及浏览器中的安全设置。</p>
<h2>下载文件</h2>
<ol class="steps">
<li>单击网页上的下载链接。</li>
<li>在弹出的对话框中选择<span class="menu">保存</span>。</li>
<li>选择题目指定的文件夹，确认文件名后保存。</li>
</ol>
<h2>FTP 文件传输</h2>
<p>FTP 是专门用来传输文件的协议。在浏览器地址栏输入 <code>ftp://</code> 开头的地址即可访问 FTP 站点，像使用文件夹一样复制、上传和下载文件。</p>
<h2>浏览器的安全设置</h2>
<table><caption>Internet 选项中与安全有关的设置</caption>
<tr><th>选项卡</th><th>可以做什么</th></tr>
<tr><td>常规</td><td>删除临时文件、Cookie 和历史记录</td></tr>
<tr><td>安全</td><td>设置各区域（Internet、本地 Intranet、受信任的站点、受限制的站点）的安全级别</td></tr>
<tr><td>隐私</td><td>设置 Cookie 的处理方式</td></tr>
<tr><td>连接</td><td>设置局域网的代理服务器</td></tr>
<tr><td>高级</td><td>显示图片、播放声音等浏览选项</td></tr>
</table>
<div class="note"><p>安全上网三原则：不打开来历不明的附件；不在陌生网站输入账号密码；只从正规网站下载软件。</p></div>');

INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (1, '第一课 认识Internet', '1.1 Internet简介', 'lesson01.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (2, '第一课 认识Internet', '1.2 网址与域名', 'lesson02.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (3, '第二课 浏览器的使用', '2.1 浏览器窗口', 'lesson03.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (4, '第二课 浏览器的使用', '2.2 打开与浏览网页', 'lesson04.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (5, '第二课 浏览器的使用', '2.3 设置主页', 'lesson05.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (6, '第三课 信息搜索与保存', '3.1 使用搜索引擎', 'lesson06.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (7, '第三课 信息搜索与保存', '3.2 保存网页与图片', 'lesson07.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (8, '第四课 电子邮件', '4.1 撰写与发送邮件', 'lesson08.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (9, '第四课 电子邮件', '4.2 回复与转发', 'lesson09.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (10, '第四课 电子邮件', '4.3 通讯簿', 'lesson10.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (11, '第五课 文件下载与网络安全', '5.1 下载文件', 'lesson11.swf');
INSERT INTO wlktsp (id, wlkt, list, spname) VALUES (12, '第五课 文件下载与网络安全', '5.2 安全设置', 'lesson12.swf');
